// The log-in screens against the reference back end, driven only through taps and typing:
// registration with its automatic log-in, log-in, password recovery with the code from the back
// end's outbox, log-out, deletion, and the no-network dialog with recovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LoginUiFixture.h"
#include "account/AccountDialog.h"
#include "account/AccountHooks.h"
#include "account/ForgotPasswordDialog.h"
#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginUIManager.h"
#include "account/LoginWaitingDialogs.h"
#include "account/RegisterDialog.h"
#include "account/ResetPasswordDialog.h"
#include "core/PlayerPrefsMgr.h"
#include "platform/engine/Runtime.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRoot.h"

namespace accounttest {
namespace {

using account::LoginUIManager;
using LoginUiFlowTest = LoginUiFixture;

constexpr const char* kEmail = "ada@example.com";
constexpr const char* kPassword = "first-secret";

TEST_F(LoginUiFlowTest, RegisterLogsInThenLogOutAndLogInAgain) {
  LoginUIManager::OpenDialog<account::RegisterDialog>();
  Settle();
  Type("RegisterDialog/emailInput/emailInput", kEmail);
  Type("RegisterDialog/pwdInput/pwdInput", kPassword);
  Type("RegisterDialog/pwdConfirmInput/pwdConfirmInput", kPassword);
  Click("RegisterDialog/signUpBtn");
  Settle();
  ASSERT_TRUE(IsOpen<account::RegisterEmailConfirmDialog>());
  EXPECT_EQ(TextOf("RegisterEmailConfirmDialog/email"), kEmail);
  EXPECT_EQ(Sent("register"), 0u);  // nothing before the confirmation
  account::AccountHooks::Of().getGemNum = [](std::function<void(std::optional<int32_t>)> done) { done(7); };
  Click("RegisterEmailConfirmDialog/confirm");
  Frames(2);
  EXPECT_TRUE(IsOpen<account::LoginRequesting>());
  AwaitRequest();  // the registration
  AwaitRequest();  // the log-in that follows it
  EXPECT_EQ(Sent("register"), 1u);
  EXPECT_EQ(Sent("login"), 1u);
  EXPECT_TRUE(manager().isLogin());
  EXPECT_FALSE(IsOpen<account::RegisterDialog>());
  EXPECT_FALSE(IsOpen<account::LoginDialog>());
  EXPECT_FALSE(IsOpen<account::LoginRequesting>());
  EXPECT_TRUE(stage().root()->touchable());
  EXPECT_EQ(LoginUIManager::GetLastUserAccount(), kEmail);
  EXPECT_EQ(LoginUIManager::GetLastUserPwd(), kPassword);
  EXPECT_NE(Master::PlayerPrefsMgr::GetString("user_last_password"), kPassword);  // sealed at rest
  EXPECT_TRUE(LoginUIManager::CheckLogin());
  EXPECT_EQ(gems, 7);  // the cloud save's gem count

  // The account dialog shows the logged-in page with the address; log out.
  account::OpenAccount::Open();
  Settle();
  EXPECT_EQ(Page("AccountDialog/AccountDialog", "state"), "登出");
  EXPECT_EQ(TextOf("AccountDialog/email"), kEmail);
  Click("AccountDialog/logout");
  Settle();
  EXPECT_FALSE(manager().isLogin());
  EXPECT_EQ(LoginUIManager::GetLastUserAccount(), "");
  ASSERT_TRUE(IsOpen<account::LoginDialog>());

  // Log in again through the log-in dialog. Log-out moved the device to a new slot while the
  // account owns slot 1: the app restarts after a second, the dialog's callback never runs.
  Type("LoginDialog/emailInput/emailInput", kEmail);
  Type("LoginDialog/pwdInput/pwdInput", kPassword);
  Click("LoginDialog/loginBtn");
  AwaitRequest();
  EXPECT_EQ(Sent("login"), 2u);
  EXPECT_TRUE(manager().isLogin());
  EXPECT_EQ(LoginUIManager::GetLastUserAccount(), kEmail);
  EXPECT_EQ(restarts, 0);
  Settle(1.2f);
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(log.Contains(" ResetApp"));
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt("cur_login_index"), 1);
  dialogs().CloseAllDialog();
  Settle();

  // A wrong password reopens the marks of the log-in dialog.
  account::OpenAccount::Open();
  Settle();
  Click("AccountDialog/logout");
  Settle();
  Type("LoginDialog/emailInput/emailInput", kEmail);
  Type("LoginDialog/pwdInput/pwdInput", "wrong-secret");
  Click("LoginDialog/loginBtn");
  AwaitRequest();
  EXPECT_FALSE(manager().isLogin());
  ASSERT_TRUE(IsOpen<account::LoginDialog>());
  EXPECT_EQ(Page("LoginDialog/emailInput", "state"), "no");
  EXPECT_EQ(Page("LoginDialog/pwdInput", "state"), "no");
}

TEST_F(LoginUiFlowTest, LogInByPhoneWithTheRegionCode) {
  ASSERT_TRUE(Await<account::LoginUntyped>([&](auto done) {
                account::LoginNetSendRegister data;
                data.phone = "335550100";
                data.password = kPassword;
                return manager().SendRegisterAccount(data, done);
              }).isSuccess());
  LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Click("LoginDialog/Phone");
  auto* region = Find("LoginDialog/phoneInput/region")->asComboBox();
  ASSERT_NE(region, nullptr);
  // The drop-down lists the calling codes; the player opens it and taps "33".
  Click("LoginDialog/phoneInput/region");
  ASSERT_NE(region->dropdown(), nullptr);
  const auto& items = region->items();
  const int index = static_cast<int>(std::find(items.begin(), items.end(), "33") - items.begin());
  ASSERT_LT(index, region->dropdown()->numChildren());
  uitk::GObject* entry = region->dropdown()->GetChildAt(index);
  stage().Tap(entry->LocalToGlobal({entry->width() / 2, entry->height() / 2}));
  Frames(2);
  EXPECT_EQ(region->text(), "33");
  Type("LoginDialog/phoneInput/input", "5550100");
  Type("LoginDialog/pwdInput/pwdInput", kPassword);
  Click("LoginDialog/loginBtn");
  AwaitRequest();
  EXPECT_TRUE(manager().isLogin());
  EXPECT_EQ(manager().phono(), "335550100");
  EXPECT_EQ(LoginUIManager::GetLastUserPhone(), "335550100");
  EXPECT_FALSE(IsOpen<account::LoginDialog>());
}

TEST_F(LoginUiFlowTest, AccountPageFollowsALogInMadeOverIt) {
  ASSERT_TRUE(Register(kEmail, kPassword).isSuccess());
  account::OpenAccount::Open();
  Settle();
  EXPECT_EQ(Page("AccountDialog/AccountDialog", "state"), "登录注册");
  // Something else opens the log-in dialog over the account dialog.
  LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Type("LoginDialog/emailInput/emailInput", kEmail);
  Type("LoginDialog/pwdInput/pwdInput", kPassword);
  Click("LoginDialog/loginBtn");
  AwaitRequest();
  ASSERT_TRUE(manager().isLogin());
  EXPECT_TRUE(IsOpen<account::AccountDialog>());
  EXPECT_EQ(Page("AccountDialog/AccountDialog", "state"), "登出");
  EXPECT_EQ(TextOf("AccountDialog/email"), kEmail);
}

TEST_F(LoginUiFlowTest, RecoverThePasswordWithTheCodeFromTheOutbox) {
  ASSERT_TRUE(Register(kEmail, kPassword).isSuccess());
  LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Click("LoginDialog/forgotBtn");
  Settle();
  ASSERT_TRUE(IsOpen<account::ForgotPasswordDialog>());
  Type("ForgotPasswordDialog/emailInput/emailInput", kEmail);
  Click("ForgotPasswordDialog/confirmBtn");
  AwaitRequest();
  ASSERT_TRUE(IsOpen<account::ResetPasswordDialog>());
  EXPECT_EQ(dialogs().GetDialog<account::ResetPasswordDialog>()->email(), kEmail);
  const auto outbox = server->Outbox(kEmail);
  ASSERT_EQ(outbox.size(), 1u);

  // A wrong code is refused and marks the code field.
  Type("ResetPasswordDialog/secureCodeInput/secureCodeInput", outbox.back().code == "0000" ? "1111" : "0000");
  Type("ResetPasswordDialog/pwdInput/pwdInput", "second-secret");
  Type("ResetPasswordDialog/pwdConfirmInput/pwdConfirmInput", "second-secret");
  Click("ResetPasswordDialog/confirmBtn");
  AwaitRequest();
  ASSERT_TRUE(IsOpen<account::ResetPasswordDialog>());
  EXPECT_EQ(Page("ResetPasswordDialog/secureCodeInput", "state"), "no");

  Type("ResetPasswordDialog/secureCodeInput/secureCodeInput", outbox.back().code);
  Settle();
  Click("ResetPasswordDialog/confirmBtn");
  AwaitRequest();  // the reset
  AwaitRequest();  // the log-in with the new password
  EXPECT_EQ(Sent("password/reset"), 2u);
  EXPECT_TRUE(manager().isLogin());
  EXPECT_FALSE(IsOpen<account::ResetPasswordDialog>());
  EXPECT_FALSE(IsOpen<account::LoginDialog>());
  EXPECT_EQ(LoginUIManager::GetLastUserPwd(), "second-secret");
}

TEST_F(LoginUiFlowTest, DeleteTheAccountFromTheAccountDialog) {
  ASSERT_TRUE(Register(kEmail, kPassword).isSuccess());
  ASSERT_TRUE(Login(kEmail, kPassword).isSuccess());
  account::OpenAccount::Open();
  Settle();
  Click("AccountDialog/Cancelaccount");
  Settle();
  ASSERT_TRUE(IsOpen<account::AccountDeletionDialog>());
  Click("AccountDeletionDialog/Cancel");  // the first answer is no
  Settle();
  EXPECT_EQ(Sent("del"), 0u);
  Click("AccountDialog/Cancelaccount");
  Settle();
  Click("AccountDeletionDialog/DELETE");
  AwaitRequest();
  EXPECT_EQ(Sent("del"), 1u);
  EXPECT_FALSE(manager().isLogin());
  EXPECT_TRUE(runtime->quitRequested());
  EXPECT_FALSE(IsOpen<account::AccountDialog>());
  EXPECT_FALSE(Master::PlayerPrefsMgr::HasKey("user_last_account"));
  // The account is gone on the server.
  EXPECT_FALSE(Login(kEmail, kPassword).isSuccess());
}

TEST_F(LoginUiFlowTest, NoNetworkDialogWhileTheBackEndIsDownThenRecovery) {
  if (std::getenv("BK_TEST_STORAGE") != nullptr) GTEST_SKIP() << "the restarted back end reopens the SQLite file";
  ASSERT_TRUE(Register(kEmail, kPassword).isSuccess());
  const int port = server->port();
  server->Stop();

  LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Type("LoginDialog/emailInput/emailInput", kEmail);
  Type("LoginDialog/pwdInput/pwdInput", kPassword);
  Click("LoginDialog/loginBtn");
  AwaitRequest();
  EXPECT_FALSE(manager().isLogin());
  EXPECT_FALSE(IsOpen<account::LoginDialog>());
  ASSERT_TRUE(IsOpen<account::NoNetWorkDialog>());

  // The back end comes back on the same address; the player tries again.
  backend::ServerOptions options;
  options.sqlitePath = (serverDir.path() / "backend.sqlite").string();
  options.port = port;
  options.keys = backend::LoadDevelopmentKeys(BK_ASSETS_DIR);
  options.passwordCost = backend::PasswordCost{1, 64 * 1024};
  options.accessLog = [this](std::string_view line) {
    std::lock_guard lock(accessMutex);
    accessLines.emplace_back(line);
  };
  options.log = [](std::string_view) {};
  server = std::make_unique<backend::Server>(std::move(options));
  server->Start();

  Click("NoNetWorkDialog/ok");
  Settle();
  EXPECT_FALSE(IsOpen<account::NoNetWorkDialog>());
  LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Type("LoginDialog/emailInput/emailInput", kEmail);
  Type("LoginDialog/pwdInput/pwdInput", kPassword);
  Click("LoginDialog/loginBtn");
  AwaitRequest();
  EXPECT_TRUE(manager().isLogin());
  EXPECT_FALSE(IsOpen<account::LoginDialog>());
}

TEST_F(LoginUiFlowTest, NoNetworkReportedByTheDeviceSendsNothing) {
  bridge()->isAnswer = false;
  LoginUIManager::OpenDialog<account::ForgotPasswordDialog>();
  Settle();
  Type("ForgotPasswordDialog/emailInput/emailInput", kEmail);
  Click("ForgotPasswordDialog/confirmBtn");
  Settle();
  EXPECT_FALSE(IsOpen<account::ForgotPasswordDialog>());
  EXPECT_TRUE(IsOpen<account::NoNetWorkDialog>());
  EXPECT_FALSE(manager().isRequesting());
  EXPECT_EQ(Sent("password/find"), 0u);
}

}  // namespace
}  // namespace accounttest
