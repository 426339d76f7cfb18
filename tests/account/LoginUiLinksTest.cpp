// What the log-in screens open outside themselves: the terms, privacy and refund pages from the
// registration form's links, the account dialog's page buttons; the registration test filler;
// the screens' texts in Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "LoginUiFixture.h"
#include "account/AccountDialog.h"
#include "account/LoginBigTips.h"
#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginUIManager.h"
#include "account/RegisterDialog.h"
#include "language/LanguageMgr.h"
#include "platform/engine/Application.h"
#include "platform/uitk/GRichTextField.h"

namespace accounttest {
namespace {

using account::LoginUIManager;
using LoginUiLinksTest = LoginUiFixture;

bool Opened(const std::string& url) {
  const auto& urls = engine::Application::openedUrls();
  return std::find(urls.begin(), urls.end(), url) != urls.end();
}
size_t Jumps(const std::string& key) {
  size_t count = 0;
  for (const auto& call : dynamic_cast<sdktest::RecordingBridge*>(sdk::bridge::Mgr::GetBridge())->calls)
    count += call.shape == "Jump" && call.key == key;
  return count;
}

TEST_F(LoginUiLinksTest, RegistrationLinksAndAccountPages) {
  LoginUIManager::OpenDialog<account::RegisterDialog>();
  Settle();
  auto* text = Find("RegisterDialog/privateText")->asRichTextField();
  ASSERT_NE(text, nullptr);
  // Tap the middle of each link as a finger would.
  const auto tapLink = [&](const std::string& link) {
    for (float y = 0; y < text->height(); y += 4) {
      for (float x = 0; x < text->width(); x += 4) {
        if (text->LinkAt({x, y}) != link) continue;
        stage().Tap(text->LocalToGlobal({x + 6, y + 6}));
        Frames(1);
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(tapLink("l1"));
  EXPECT_EQ(Jumps(sdk::SdkConst::TERMS_USE), 1u);
  ASSERT_TRUE(tapLink("l2"));
  EXPECT_EQ(Jumps(sdk::SdkConst::PRIVACY_CENTER), 1u);
  ASSERT_TRUE(tapLink("l3"));
  EXPECT_TRUE(Opened("https://pay.example/refund"));
  EXPECT_NE(text->displayText().find("Brindlekeep"), std::string::npos);
  dialogs().CloseAllDialog();
  Settle();

  account::OpenAccount::Open();
  Settle();
  Click("AccountDialog/TAC");
  Click("AccountDialog/PP");
  Click("AccountDialog/CU");
  EXPECT_EQ(Jumps(sdk::SdkConst::TERMS_USE), 2u);
  EXPECT_EQ(Jumps(sdk::SdkConst::PRIVACY_CENTER), 2u);
  EXPECT_TRUE(Opened("mailto:help@example.com"));
}

TEST_F(LoginUiLinksTest, TestFillerMakesAnAcceptableForm) {
  LoginUIManager::OpenDialog<account::RegisterDialog>();
  Settle();
  ASSERT_TRUE(Shown("RegisterDialog/testBtn"));  // debug logging is on in tests
  Click("RegisterDialog/testBtn");
  const std::string email = TextOf("RegisterDialog/emailInput/emailInput");
  EXPECT_TRUE(std::regex_match(email, std::regex("[A-Za-z]{10}@[A-Za-z]{5}\\.com"))) << email;
  EXPECT_EQ(TextOf("RegisterDialog/pwdInput/pwdInput"), "12345678");
  EXPECT_EQ(TextOf("RegisterDialog/pwdConfirmInput/pwdConfirmInput"), "12345678");
  EXPECT_EQ(Page("RegisterDialog/emailInput", "state"), "ok");
  EXPECT_EQ(Page("RegisterDialog/pwdConfirmInput", "state"), "ok");
  Click("RegisterDialog/signUpBtn");
  Settle();
  EXPECT_TRUE(IsOpen<account::RegisterEmailConfirmDialog>());
}

TEST_F(LoginUiLinksTest, TextsInChinese) {
  Language2::LanguageMgr::curLanguageKey("zh");
  account::LoginBigTips::ShowTips(LoginUIManager::Text("Login Successful"));
  LoginUIManager::ShowTips("Register Error:", "x");
  const auto listed = account::LoginBigTips::listed();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->title(), "登录成功");
  EXPECT_EQ(listed[1]->title(), "注册失败：x");

  LoginUIManager::OpenDialog<account::RegisterDialog>();
  Settle();
  Type("RegisterDialog/emailInput/emailInput", "a b@c.d");
  EXPECT_EQ(TextOf("RegisterDialog/emailErrorTips"), "邮箱格式无效，不能包含空格。");
  EXPECT_EQ(TextOf("RegisterDialog/loginBtn/n41"), "已有账号？");
}

}  // namespace
}  // namespace accounttest
