#include <gtest/gtest.h>

#include <string>

#include "AccountFixture.h"
#include "account/AESHelper.h"
#include "account/AccountSettings.h"
#include "account/LoginNetManager.h"
#include "account/LoginNetRecords.h"

namespace accounttest {
namespace {

using account::LoginNetBackLogin;
using account::LoginNetManager;
using account::LoginUntyped;

using ReplyDecoderTest = AccountFixture;

std::string Encrypted(const std::string& json) {
  return *account::AESHelper::Encrypt(json, account::AccountSettings::Get().responseIv);
}

TEST_F(ReplyDecoderTest, BadRepliesGiveTheFallbackAndAnErrorLine) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not JSON", "<html>502 Bad Gateway</html>"},
      {"truncated", R"({"code":200,"message":"","data":{"id":"12","liveUser)"},
      {"not an object", R"([{"code":200}])"},
      {"code of the wrong kind", R"({"code":"ok","data":null})"},
      {"code out of range", R"({"code":99999999999,"data":null})"},
      {"message of the wrong kind", R"({"code":200,"message":{"a":1}})"},
      {"data is an array", R"({"code":200,"data":[1,2]})"},
      {"data is a number", R"({"code":200,"data":7})"},
      {"data is a boolean", R"({"code":200,"data":true})"},
      {"success whose data does not decode", R"({"code":200,"data":"bm90IGNpcGhlcg=="})"},
      {"success whose data is of the wrong kind", R"({"code":200,"data":{"id":{"x":1}}})"},
      {"not UTF-8", std::string("{\"code\":200,\"message\":\"\xC3\x28\"}")},
      {"nested too deep", std::string(100000, '[') + std::string(100000, ']')},
      {"oversized", R"({"code":200,"message":")" + std::string(account::ReplyDecoder::kMaxReplyBytes, 'x') + "\"}"},
  };
  for (const Case& c : cases) {
    log.Clear();
    const auto reply = LoginNetManager::ByteToResponseData<LoginNetBackLogin>(c.text);
    EXPECT_EQ(reply.code, -1) << c.name;
    EXPECT_FALSE(reply.dataObject) << c.name;
    EXPECT_EQ(reply.message, "") << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "LoginNetManager->ByteToResponseData"), 1u) << c.name;
  }
}

TEST_F(ReplyDecoderTest, NoReplyGivesTheFallback) {
  const auto reply = LoginNetManager::ByteToResponseData<LoginNetBackLogin>(std::nullopt);
  EXPECT_EQ(reply.code, -1);
  EXPECT_FALSE(reply.isSuccess());
  EXPECT_FALSE(reply.isEmailOrPwdError());
}

TEST_F(ReplyDecoderTest, DataDecodesFromAnObjectJsonTextOrEncryptedText) {
  const std::string payload = R"({"id":"42","liveUserId":"42","token":"t"})";
  std::string escaped = nlohmann::json(payload).dump();
  for (const std::string& data : {payload, escaped, "\"" + Encrypted(payload) + "\""}) {
    const auto reply = LoginNetManager::ByteToResponseData<LoginNetBackLogin>(
        R"({"code":200,"message":"","description":"d","timestamp":1700000000000,"data":)" + data + "}");
    ASSERT_EQ(reply.code, 200) << data;
    ASSERT_TRUE(reply.dataObject) << data;
    EXPECT_EQ(reply.dataObject->id, "42");
    EXPECT_EQ(reply.dataObject->token, "t");
    EXPECT_EQ(reply.description, "d");
    EXPECT_EQ(reply.timestamp, 1700000000000);
  }
}

TEST_F(ReplyDecoderTest, NumbersConvertToTextFieldsAndNumericTextToNumbers) {
  const auto login =
      LoginNetManager::ByteToResponseData<LoginNetBackLogin>(R"({"code":"200","data":{"id":42,"liveUserId":null}})");
  ASSERT_TRUE(login.dataObject);
  EXPECT_EQ(login.code, 200);
  EXPECT_EQ(login.dataObject->id, "42");
  EXPECT_EQ(login.dataObject->liveUserId, "");
  const auto coins = LoginNetManager::ByteToResponseData<account::LoginNetBackData>(
      R"({"code":200,"goldCoin":"5","data":{"goldCoin":"12","userId":3}})");
  ASSERT_TRUE(coins.dataObject);
  EXPECT_EQ(coins.goldCoin, 5);
  EXPECT_EQ(coins.dataObject->goldCoin, 12);
  EXPECT_EQ(coins.dataObject->userId, 3);
}

TEST_F(ReplyDecoderTest, BooleanDataIsThePayloadOnlyWhenItsTypeIsBoolean) {
  const auto yes = LoginNetManager::ByteToResponseData<bool>(R"({"code":200,"data":true})");
  ASSERT_TRUE(yes.dataObject);
  EXPECT_TRUE(*yes.dataObject);
  EXPECT_EQ(LoginNetManager::ByteToResponseData<LoginUntyped>(R"({"code":200,"data":false})").code, -1);
  EXPECT_EQ(LoginNetManager::ByteToResponseData<bool>(R"({"code":200,"data":[true]})").code, -1);
}

TEST_F(ReplyDecoderTest, RefusalsKeepTheirCodeAndMessageWithoutPayload) {
  const auto reply = LoginNetManager::ByteToResponseData<LoginNetBackLogin>(
      R"({"code":1002102,"message":"Wrong e-mail or password","data":"not decodable"})");
  EXPECT_EQ(reply.code, 1002102);
  EXPECT_EQ(reply.message, "Wrong e-mail or password");
  EXPECT_FALSE(reply.dataObject);
  EXPECT_TRUE(reply.isEmailOrPwdError());
}

TEST_F(ReplyDecoderTest, AbsentOrEmptyDataIsASuccessWithoutPayload) {
  for (const char* text : {R"({"code":200})", R"({"code":200,"data":null})", R"({"code":200,"data":""})"}) {
    const auto reply = LoginNetManager::ByteToResponseData<account::LoginEmpty>(text);
    EXPECT_TRUE(reply.isSuccess()) << text;
    EXPECT_FALSE(reply.dataObject) << text;
  }
}

TEST_F(ReplyDecoderTest, TextPayloadFallsBackToTheTextItself) {
  EXPECT_EQ(LoginNetManager::DecryptData<std::string>(nlohmann::json("plain words")), "plain words");
  EXPECT_EQ(LoginNetManager::DecryptData<std::string>(nlohmann::json("\"quoted\"")), "quoted");
  EXPECT_EQ(LoginNetManager::DecryptData<std::string>(nlohmann::json(Encrypted("\"secret\""))), "secret");
  EXPECT_FALSE(LoginNetManager::DecryptData<LoginNetBackLogin>(nlohmann::json("plain words")));
  EXPECT_FALSE(LoginNetManager::DecryptData<LoginNetBackLogin>(nlohmann::json(nullptr)));
  EXPECT_FALSE(LoginNetManager::DecryptData<LoginNetBackLogin>(nlohmann::json("")));
}

TEST(LoginNetResponseDataTest, CodesSortIntoSuccessRejectionForcedLogInAndCredentialErrors) {
  struct Case {
    int32_t code;
    const char* message;
    bool success, reject, force, emailOrPwd;
  };
  const Case cases[] = {
      {200, "", true, false, false, false},          {200, "welcome", true, false, false, false},
      {1002501, "x", false, true, false, false},     {1002502, "x", false, true, false, false},
      {1002503, "x", false, true, false, false},     {1002203, "x", false, false, true, false},
      {1002102, "wrong", false, false, false, true}, {1002102, "", false, false, false, false},
      {-1, "", false, false, false, false},
  };
  for (const Case& c : cases) {
    account::LoginNetResponseData<LoginUntyped> r;
    r.code = c.code;
    r.message = c.message;
    EXPECT_EQ(r.isSuccess(), c.success) << c.code;
    EXPECT_EQ(r.isRejectLogin(), c.reject) << c.code;
    EXPECT_EQ(r.isForceLogin(), c.force) << c.code;
    EXPECT_EQ(r.isEmailOrPwdError(), c.emailOrPwd) << c.code << " " << c.message;
  }
}

}  // namespace
}  // namespace accounttest
