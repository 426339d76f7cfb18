#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AccountFixture.h"
#include "account/AESHelper.h"
#include "account/AccountSettings.h"
#include "account/LogMask.h"
#include "account/MD5Helper.h"
#include "account/NetClient.h"

namespace accounttest {
namespace {

using account::AESHelper;
using account::NetClient;

using EnvelopeTest = AccountFixture;

TEST(MD5HelperTest, GivesUpperCaseHex) {
  EXPECT_EQ(account::MD5Helper::CreateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(account::MD5Helper::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(EnvelopeTest, GeneratedIvsUseTheSixtyTwoCharactersOnly) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::set<char> seen;
  std::set<std::string> ivs;
  for (int i = 0; i < 400; ++i) {
    const std::string iv = AESHelper::GenerateIV(16);
    ASSERT_EQ(iv.size(), 16u);
    for (char c : iv) {
      ASSERT_NE(alphabet.find(c), std::string::npos) << iv;
      seen.insert(c);
    }
    ivs.insert(iv);
  }
  EXPECT_EQ(seen.size(), alphabet.size());  // 6400 draws reach every character
  EXPECT_EQ(ivs.size(), 400u);
}

TEST_F(EnvelopeTest, AesRoundTripsAndRefusesWrongKeysIvsAndText) {
  const std::string iv = "0123456789abcdef";
  const auto cipher = AESHelper::Encrypt(R"({"userId":"7","pwd":"é"})", iv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(AESHelper::Decrypt(*cipher, iv), R"({"userId":"7","pwd":"é"})");
  EXPECT_NE(AESHelper::Decrypt(*cipher, "fedcba9876543210"), R"({"userId":"7","pwd":"é"})");
  EXPECT_FALSE(AESHelper::Decrypt(*cipher, "AAAAAAAAAAAAAAAA", iv));
  EXPECT_FALSE(AESHelper::Decrypt("not base64!", iv));
  EXPECT_FALSE(AESHelper::Encrypt("x", "short key", iv));
  EXPECT_FALSE(AESHelper::Encrypt("x", "sixteen-byte-key", "short iv"));
}

TEST_F(EnvelopeTest, SealSignsTheBodyAndTheTimestampItCarries) {
  std::string why;
  const auto envelope = NetClient::Seal(R"({"userId":"7"})", &why);
  ASSERT_TRUE(envelope) << why;
  EXPECT_EQ(envelope->timestamp, std::to_string(clock->NowUnixMillis()));
  EXPECT_EQ(envelope->sign, NetClient::Sign(envelope->body, envelope->timestamp));
  EXPECT_EQ(envelope->sign.size(), 32u);
  EXPECT_FALSE(envelope->rsaEncKey.empty());
  // Each seal draws its own IV, so the same JSON never gives the same body.
  EXPECT_NE(NetClient::Seal(R"({"userId":"7"})", &why)->body, envelope->body);
}

TEST_F(EnvelopeTest, TheSignChangesWithAnyCharacterOfBodyOrTimestamp) {
  const std::string body = "QUJDREVGR0hJSktMTU5PUA==";
  const std::string stamp = "1700000000000";
  const std::string sign = NetClient::Sign(body, stamp);
  for (size_t i = 0; i < body.size(); ++i) {
    std::string changed = body;
    changed[i] = changed[i] == 'A' ? 'B' : 'A';
    EXPECT_NE(NetClient::Sign(changed, stamp), sign) << i;
  }
  for (size_t i = 0; i < stamp.size(); ++i) {
    std::string changed = stamp;
    changed[i] = changed[i] == '1' ? '2' : '1';
    EXPECT_NE(NetClient::Sign(body, changed), sign) << i;
  }
}

TEST_F(EnvelopeTest, FormBodyEscapesTheBase64Characters) {
  EXPECT_EQ(NetClient::FormBody("ab+/cd=="), "request_data=ab%2B%2Fcd%3D%3D");
}

TEST_F(EnvelopeTest, RepliesOpenOnlyOnCodeTwoHundredWithDecryptableData) {
  const std::string url = "http://127.0.0.1:1/x";
  const std::string iv = account::AccountSettings::Get().responseIv;
  const std::string good = R"({"code":200,"data":")" + *AESHelper::Encrypt(R"({"token":"abc"})", iv) + R"("})";
  EXPECT_EQ(NetClient::OpenReply(url, good), R"({"token":"abc"})");
  EXPECT_TRUE(log.Contains("NetClient--- 收到接口:" + url + " \n 收到数据:{\"token\":\"***\"}"));

  EXPECT_FALSE(NetClient::OpenReply(url, ""));
  EXPECT_TRUE(log.Contains("NetClient--- 收到接口:" + url + " \n 返回数据为空"));

  EXPECT_FALSE(NetClient::OpenReply(url, R"({"code":1003002,"description":"sign","message":"bad sign"})"));
  EXPECT_TRUE(log.Contains("NetClient--- 收到接口:" + url + " \n 错误码:1003002, 错误信息:sign, bad sign"));

  log.Clear();
  for (const char* bad : {R"({"code":200,"data":"AAAA"})", "[1]", "{\"code\":200,\"data\":", "<html>"}) {
    EXPECT_FALSE(NetClient::OpenReply(url, bad)) << bad;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "NetClient--- 收到接口:" + url), 4u);
}

TEST(LogMaskTest, HidesPasswordsCodesAndTokensAtAnyDepth) {
  const std::string masked = account::LogMask::Json(
      R"({"requestData":{"email":"a@b.c","password":"hunter2","newPassword":"n3w","captcha":"1234"},)"
      R"("list":[{"token":"tk"}],"code":200,"user_id":null})");
  EXPECT_EQ(masked, R"({"requestData":{"email":"a@b.c","password":"***","newPassword":"***","captcha":"***"},)"
                    R"("list":[{"token":"***"}],"code":200,"user_id":null})");
  EXPECT_EQ(account::LogMask::Json("password=hunter2"), "<16 bytes, not JSON>");
}

}  // namespace
}  // namespace accounttest
