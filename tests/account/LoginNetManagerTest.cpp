#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "AccountFixture.h"
#include "account/AccountHooks.h"
#include "account/AccountSession.h"
#include "account/BackendAddress.h"
#include "account/LastUser.h"
#include "account/LoginNetManager.h"
#include "core/PlayerPrefsMgr.h"
#include "platform/engine/GameObject.h"

namespace accounttest {
namespace {

using account::LoginNetManager;
using account::LoginNetType;
using account::LoginUntyped;
using Master::PlayerPrefsMgr;

// A manager whose base address is unusable: requests fail without leaving the process.
class LoginNetManagerTest : public AccountFixture {
 protected:
  LoginNetManagerTest() {
    account::BackendAddress::Configure("http://unusable.example");
    account::AccountHooks::Of().setGems2 = [this](int32_t value) { gems = value; };
  }
  std::optional<int32_t> gems;
};

TEST_F(LoginNetManagerTest, LivesOnThePersistentWebPayObject) {
  LoginNetManager& manager = LoginNetManager::Instance();
  EXPECT_EQ(&LoginNetManager::Instance(), &manager);
  ASSERT_NE(engine::GameObject::Find("WebPayObject"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("WebPayObject")->GetComponent<LoginNetManager>(), &manager);
}

TEST_F(LoginNetManagerTest, AddressesHangOffTheBase) {
  account::BackendAddress::Configure("https://api.example.com/");
  const auto& urls = LoginNetManager::Instance().urls();
  EXPECT_EQ(urls.at(LoginNetType::Login), "https://api.example.com/hpay/sys/login");
  EXPECT_EQ(urls.at(LoginNetType::RefreshToken), "https://api.example.com/hpay/sys/token/refresh");
  EXPECT_EQ(urls.at(LoginNetType::GetCoin), "https://api.example.com/ss-apis/acct/v1.0/extra_user/get_coin");
  EXPECT_EQ(urls.at(LoginNetType::Claim), "https://api.example.com/hpay/reward/claim");
  EXPECT_EQ(urls.at(LoginNetType::List_History), "https://api.example.com/hpay/sys/hpay/web/reward/list_history");
  EXPECT_EQ(urls.size(), 17u);
}

TEST_F(LoginNetManagerTest, RequestJsonCarriesTheBasicDataAndTheUserIdOnceLoggedIn) {
  LoginNetManager& manager = LoginNetManager::Instance();
  account::LoginNetSendLogin record;
  record.email = "a@b.c";
  record.password = "pw";
  EXPECT_EQ(
      manager.RequestDataToJson(&record).strData,
      R"({"requestData":{"basic":{"product_id":21028},"user_id":null,"email":"a@b.c","password":"pw","phone":""},)"
      R"("request_data":"","sign":"","timestamp":0})");
  manager.loginId("77");
  account::LoginNetGetGetCoin coin;
  coin.goldCoin = 5;
  coin.userId = "77";
  const auto body = manager.RequestDataToJson(&coin);
  EXPECT_EQ(nlohmann::json::parse(body.strData)["requestData"],
            nlohmann::json::parse(R"({"basic":{"product_id":21028},"user_id":"77","goldCoin":5,"userId":"77"})"));
  EXPECT_TRUE(body.rsaEncKey.empty());
}

TEST_F(LoginNetManagerTest, TimeZoneIsTheWholeHoursOfTheBaseOffset) {
  struct Case {
    int32_t offsetSeconds;
    const char* text;
  };
  for (const Case& c : {Case{8 * 3600, "+8"}, Case{0, "0"}, Case{-5 * 3600, "-5"}, Case{5 * 3600 + 1800, "+5"},
                        Case{-(3 * 3600 + 1800), "-3"}}) {
    clock->SetUtcOffset(c.offsetSeconds);
    EXPECT_EQ(LoginNetManager::GetTimeZone(), c.text) << c.offsetSeconds;
  }
}

TEST_F(LoginNetManagerTest, AFailedTransferGivesCodeMinusOneWithAnEmptyMessage) {
  LoginNetManager& manager = LoginNetManager::Instance();
  std::optional<account::LoginNetResponseData<account::LoginEmpty>> reply;
  ASSERT_TRUE(manager.SendGetSecureCode({}, [&](const auto& r) { reply = r; }));
  EXPECT_FALSE(reply);  // never inside the call
  EXPECT_TRUE(manager.isRequesting());
  EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
  EXPECT_EQ(reply->code, -1);
  EXPECT_EQ(reply->message, "");
  EXPECT_FALSE(manager.isRequesting());
  EXPECT_TRUE(log.Contains("LoginNetManager->Failed:"));
}

TEST_F(LoginNetManagerTest, LogOutAndLocalDeletionNeedALogInButNoNetwork) {
  LoginNetManager& manager = LoginNetManager::Instance();
  int calls = 0;
  EXPECT_FALSE(manager.SendLogout([&](const auto&) { ++calls; }));
  EXPECT_FALSE(manager.SendAccountDeletion([&](const auto&) { ++calls; }));
  EXPECT_FALSE(manager.SendDeleteAccount([&](const auto&) { ++calls; }));
  EXPECT_FALSE(manager.SendRefreshToken([&](const auto&) { ++calls; }));
  EXPECT_EQ(calls, 0);

  for (bool deletion : {false, true}) {
    manager.loginId("77");
    manager.account("a@b.c");
    account::AccountSession::token("tk");
    account::LastUser::SetLastUserAccount("a@b.c");
    account::LastUser::SetLastUserPwd("pw");
    PlayerPrefsMgr::SetString("cur_login_id", "77");
    const int32_t slot = PlayerPrefsMgr::GetInt("user_index", 1);
    std::optional<int32_t> code;
    const auto done = [&](const account::LoginNetResponseData<LoginUntyped>& r) { code = r.code; };
    ASSERT_TRUE(deletion ? manager.SendAccountDeletion(done) : manager.SendLogout(done));
    EXPECT_EQ(code, 200);
    EXPECT_FALSE(manager.isLogin());
    EXPECT_FALSE(manager.isSignUpOK());
    EXPECT_EQ(account::AccountSession::token(), "");
    EXPECT_EQ(account::LastUser::GetLastUserAccount(), "");
    EXPECT_EQ(account::LastUser::GetLastUserPwd(), "");
    EXPECT_FALSE(PlayerPrefsMgr::HasKey("cur_login_id"));
    EXPECT_EQ(PlayerPrefsMgr::GetInt("user_index"), slot + 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("cur_login_index"), slot + 1);
    EXPECT_EQ(gems, 0);
  }
  EXPECT_FALSE(log.Contains("LoginNetManager->Failed"));
}

TEST_F(LoginNetManagerTest, QuietLogInWithoutCompleteCredentialsSetsNoGemsAndSendsNothing) {
  struct Case {
    const char* account;
    const char* phone;
    const char* password;
  };
  for (const Case& c : {Case{"", "", "pw"}, Case{"a@b.c", "", ""}, Case{"", "+1555", ""}}) {
    gems.reset();
    account::LastUser::SetLastUserAccount(c.account);
    account::LastUser::SetLastUserPhone(c.phone);
    account::LastUser::SetLastUserPwd(c.password);
    LoginNetManager::Instance().QuiteLoginLastUser();
    EXPECT_EQ(gems, 0);
    EXPECT_FALSE(LoginNetManager::Instance().isRequesting());
  }
}

TEST_F(LoginNetManagerTest, CoinsAreAddedOnlyForALoggedInUser) {
  LoginNetManager& manager = LoginNetManager::Instance();
  manager.AddGoldHttp(5);
  EXPECT_FALSE(manager.isRequesting());
  manager.loginId("77");
  manager.AddGoldHttp(5);
  EXPECT_TRUE(manager.isRequesting());
}

TEST_F(LoginNetManagerTest, OnlyCredentialErrorsReopenTheLogInDialog) {
  int opened = 0;
  account::AccountHooks::Of().openLoginError = [&](const account::LoginNetSendLogin&) { ++opened; };
  account::LoginNetResponseData<account::LoginNetBackLogin> reply;
  for (int32_t code : {200, 1002501, 1002203, -1}) {
    reply.code = code;
    reply.message = code == -1 ? "" : "m";
    LoginNetManager::Instance().OnLoginError({}, reply);
  }
  EXPECT_EQ(opened, 0);
  reply.code = 1002102;
  reply.message = "Wrong e-mail or password";
  LoginNetManager::Instance().OnLoginError({}, reply);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace accounttest
