// The log-in host at start: it starts the player core, adds the "UserLogin" package, installs
// the screens' hooks, enters the main scene and, on its first frame, logs the last user in
// quietly. Also the checks purchases and the mail box make before they go on.
#include <gtest/gtest.h>

#include "LoginUiFixture.h"
#include "account/AccountHooks.h"
#include "account/LoginDialog.h"
#include "account/LoginUIManager.h"
#include "account/LoginWaitingDialogs.h"
#include "account/RegisterDialog.h"
#include "account/RegisterGuideDialog.h"
#include "core/SPlayer.h"
#include "platform/uitk/UIPackage.h"

namespace accounttest {
namespace {

using account::LoginUIManager;

class LoginUiStartTest : public LoginUiFixture {
 protected:
  LoginUiStartTest() : LoginUiFixture(false) {}
};

TEST_F(LoginUiStartTest, TheHostStartsTheSystemAndLogsTheLastUserInQuietly) {
  ASSERT_TRUE(Register("ada@example.com", "first-secret").isSuccess());
  LoginUIManager::SetLastUserAccount("ada@example.com");
  LoginUIManager::SetLastUserPwd("first-secret");
  account::AccountHooks::Of().getGemNum = [](std::function<void(std::optional<int32_t>)> done) { done(42); };

  StartHost();
  EXPECT_TRUE(Master::SPlayer::instance().isInitValid());
  EXPECT_TRUE(Master::SPlayer::instance().IsEnterMainScene());
  EXPECT_NE(uitk::UIPackage::GetByName("UserLogin"), nullptr);
  EXPECT_TRUE(host->quietLoginDone());
  // Quiet: no waiting tips while the log-in runs.
  EXPECT_TRUE(manager().isRequesting());
  EXPECT_FALSE(IsOpen<account::LoginRequesting>());
  ASSERT_TRUE(StepUntil([&] { return !manager().isRequesting(); }));
  EXPECT_TRUE(manager().isLogin());
  EXPECT_EQ(gems, 42);
  EXPECT_EQ(Sent("login"), 1u);

  // A second host is not kept; the first stays the one.
  auto* second = engine::GameObject::Create("UserLoginObj")->AddComponent<account::UserLoginObj>();
  (void)second;
  Frames(2);
  EXPECT_EQ(account::UserLoginObj::instance(), host);
  EXPECT_EQ(Sent("login"), 1u);
  EXPECT_TRUE(LoginUIManager::CheckValidBuy());
  EXPECT_TRUE(LoginUIManager::CheckLogin());
}

TEST_F(LoginUiStartTest, NothingStoredMeansNoGemsAndTheRegistrationGuide) {
  StartHost();
  EXPECT_EQ(gems, 0);
  EXPECT_EQ(Sent("login"), 0u);
  EXPECT_FALSE(LoginUIManager::CheckLogin());
  EXPECT_FALSE(LoginUIManager::CheckValidBuy());
  EXPECT_TRUE(IsOpen<account::RegisterGuideDialog>());
  Settle();
  Click("RegisterGuideDialog/signUpBtn");
  Settle();
  EXPECT_TRUE(IsOpen<account::RegisterDialog>());

  // Stored but not logged in: the log-in dialog instead.
  dialogs().CloseAllDialog();
  Settle();
  LoginUIManager::SetLastUserAccount("ada@example.com");
  EXPECT_FALSE(LoginUIManager::CheckValidBuy());
  EXPECT_TRUE(IsOpen<account::LoginDialog>());
}

}  // namespace
}  // namespace accounttest
