// The input rules of the log-in screens and the forms that apply them: bad input marks its
// fields, shows the rule's message and sends nothing.
#include <gtest/gtest.h>

#include <string>

#include "LoginUiFixture.h"
#include "account/AccountDialog.h"
#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginUIManager.h"
#include "account/RegisterDialog.h"
#include "platform/uitk/GTextInput.h"

namespace accounttest {
namespace {

using account::LoginUIManager;

struct RuleCase {
  const char* rule;
  std::string text;
  bool passes;
};

bool Apply(const RuleCase& c) {
  const std::string rule = c.rule;
  std::string message;
  if (rule == "name") return LoginUIManager::VerifyName(c.text);
  if (rule == "email") return LoginUIManager::VerifyEmail(c.text, false, message);
  if (rule == "register-email") return LoginUIManager::VerifyEmail(c.text, true, message);
  if (rule == "password") return LoginUIManager::VerifyPassword(c.text);
  if (rule == "code") return LoginUIManager::VerifySecureCode(c.text);
  if (rule == "zip") return LoginUIManager::VerifyZipCode(c.text);
  ADD_FAILURE() << "unknown rule " << rule;
  return false;
}

TEST(LoginUiRulesTest, EachRuleOnItsEdges) {
  const RuleCase cases[] = {
      {"name", "Mary-Jane O'Neil", true},
      {"name", "Zoë Åsa", true},
      {"name", "张伟", true},
      {"name", "R2D2", false},
      {"name", "Anna1", false},
      {"name", "", false},
      {"name", "Ann.", false},
      {"email", "a@b", false},
      {"email", "a@b.c", true},
      {"email", "first last@b.c", true},  // log-in accepts a space when the pattern matches
      {"email", "@b.c", false},
      {"email", "", false},
      {"email", "a@b.", true},
      {"register-email", "first last@b.c", false},
      {"register-email", "first.last@b.c", true},
      {"password", "12345", false},
      {"password", "123456", true},
      {"password", "密码密码密码", true},  // six characters, not six bytes
      {"password", "密码", false},
      {"code", "123", false},
      {"code", "1234", true},
      {"zip", "12345", true},
      {"zip", "1234", false},
      {"zip", "123456", false},
      {"zip", "12a45", false},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(Apply(c), c.passes) << c.rule << ": \"" << c.text << "\"";

  EXPECT_TRUE(LoginUIManager::IsSamePassword("secret1", "secret1"));
  EXPECT_FALSE(LoginUIManager::IsSamePassword("secret1", "secret2"));
  EXPECT_FALSE(LoginUIManager::IsSamePassword("", ""));

  std::string message;
  LoginUIManager::VerifyEmail("a b@c.d", true, message);
  EXPECT_EQ(message, "Invalid email format. No spaces allowed.");
  LoginUIManager::VerifyEmail("ab", true, message);
  EXPECT_EQ(message, "Invalid email address.");
}

using LoginUiFormTest = LoginUiFixture;

TEST_F(LoginUiFormTest, BadLogInInputMarksTheFieldsAndSendsNothing) {
  account::OpenAccount::Open();
  Settle();
  Click("AccountDialog/signIn");
  Settle();
  ASSERT_TRUE(IsOpen<account::LoginDialog>());

  Type("LoginDialog/emailInput/emailInput", "nobody@nowhere");
  // Committing the field already marks it.
  EXPECT_EQ(Page("LoginDialog/emailInput", "state"), "no");
  EXPECT_TRUE(Shown("LoginDialog/emailErrorTips"));
  Type("LoginDialog/pwdInput/pwdInput", "12345");
  Click("LoginDialog/loginBtn");
  Settle();

  EXPECT_TRUE(IsOpen<account::LoginDialog>());
  EXPECT_TRUE(Shown("LoginDialog/emailErrorTips"));
  EXPECT_EQ(TextOf("LoginDialog/emailErrorTips"), "Invalid email address.");
  EXPECT_TRUE(Shown("LoginDialog/pwdErrorTips"));
  EXPECT_EQ(Page("LoginDialog/pwdInput", "state"), "no");
  EXPECT_EQ(Sent("login"), 0u);
  EXPECT_FALSE(manager().isRequesting());

  // Focusing a marked field clears its mark; a good value keeps it clear.
  Type("LoginDialog/emailInput/emailInput", "fixed@example.com");
  EXPECT_EQ(Page("LoginDialog/emailInput", "state"), "ok");
  EXPECT_FALSE(Shown("LoginDialog/emailErrorTips"));
}

TEST_F(LoginUiFormTest, PhoneModeWithNoNumberShowsOnlyThePhoneMark) {
  auto dialog = LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Click("LoginDialog/Phone");
  EXPECT_EQ(Page("LoginDialog/LoginDialog", "type"), "phone");
  EXPECT_EQ(Page("LoginDialog/Phone", "type"), "on");
  EXPECT_EQ(Page("LoginDialog/Email", "type"), "off");
  Type("LoginDialog/pwdInput/pwdInput", "x");  // a bad password is not checked in phone mode
  Click("LoginDialog/loginBtn");
  Settle();
  EXPECT_TRUE(Shown("LoginDialog/phoneErrorTips"));
  EXPECT_FALSE(Shown("LoginDialog/emailErrorTips"));
  EXPECT_EQ(Sent("login"), 0u);

  // Typing a number hides the mark again.
  Type("LoginDialog/phoneInput/input", "5550100");
  EXPECT_FALSE(Shown("LoginDialog/phoneErrorTips"));
}

TEST_F(LoginUiFormTest, RegistrationRefusesSpacesMismatchAndNoAgreement) {
  LoginUIManager::OpenDialog<account::RegisterDialog>();
  Settle();
  // The registration form shows the password at first.
  auto* pwd = Find("RegisterDialog/pwdInput/pwdInput")->asTextInput();
  EXPECT_FALSE(pwd->displayAsPassword());
  Click("RegisterDialog/pwdInput/viewBtn");
  EXPECT_TRUE(pwd->displayAsPassword());

  Type("RegisterDialog/emailInput/emailInput", "first last@example.com");
  Type("RegisterDialog/pwdInput/pwdInput", "secret-1");
  Type("RegisterDialog/pwdConfirmInput/pwdConfirmInput", "secret-2");
  Click("RegisterDialog/agreeBtn");
  EXPECT_EQ(Page("RegisterDialog/agreeBtn", "switch"), "off");
  EXPECT_EQ(Page("RegisterDialog/RegisterDialog", "agree"), "no");
  const float agreeX = Find("RegisterDialog/agreeBtn")->x();

  Click("RegisterDialog/signUpBtn");
  Frames(3);
  // The agree switch shakes.
  EXPECT_NE(Find("RegisterDialog/agreeBtn")->x(), agreeX);
  Settle();
  EXPECT_EQ(TextOf("RegisterDialog/emailErrorTips"), "Invalid email format. No spaces allowed.");
  EXPECT_TRUE(Shown("RegisterDialog/emailErrorTips"));
  EXPECT_TRUE(Shown("RegisterDialog/pwdConfirmErrorTips"));
  EXPECT_FALSE(Shown("RegisterDialog/pwdErrorTips"));
  EXPECT_TRUE(Shown("RegisterDialog/agreeTips"));
  EXPECT_FALSE(IsOpen<account::RegisterEmailConfirmDialog>());
  EXPECT_EQ(Sent("register"), 0u);
}

}  // namespace
}  // namespace accounttest
