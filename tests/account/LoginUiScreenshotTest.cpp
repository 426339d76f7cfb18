// A picture of each log-in dialog, drawn headless by the drawing layer and kept in docs/login/.
// Each is checked where it matters: the dimmed screen around a centred dialog, text drawn in
// the title and on the buttons, the marks of a refused form in red.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LoginUiFixture.h"
#include "account/AccountDialog.h"
#include "account/ForgotPasswordDialog.h"
#include "account/LoginBigTips.h"
#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginRejectDialog.h"
#include "account/LoginUIManager.h"
#include "account/LoginWaitingDialogs.h"
#include "account/RegisterDialog.h"
#include "account/RegisterGuideDialog.h"
#include "account/ResetPasswordDialog.h"
#include "language/LanguageMgr.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiTreeObserver.h"
#include "platform/uitk/GRoot.h"

namespace accounttest {
namespace {

using account::LoginUIManager;

struct Rgb {
  int r, g, b;
  int lum() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

class LoginUiScreenshotTest : public LoginUiFixture {
 protected:
  // Draws the stage, saves docs/login/<name>.png and keeps the frame for the checks.
  void Shoot(const std::string& name) {
    renderer = std::make_unique<render::Renderer>(
        std::make_unique<render::OffscreenTarget>(stage().screenWidth(), stage().screenHeight()));
    ui = std::make_unique<render::UiTreeObserver>(stage());
    renderer->Add(ui.get(), render::kUiLayer);
    renderer->DrawFrame();
    const auto dir = std::filesystem::path(BK_SOURCE_DIR) / "docs" / "login";
    std::filesystem::create_directories(dir);
    // Written aside and renamed: the per-test and the one-process runs may draw the same picture at once.
    const auto part = dir / (name + ".png.part" + std::to_string(::getpid()));
    const auto error = target().SavePng(part);
    EXPECT_FALSE(error.has_value()) << error.value_or("");
    std::error_code renamed;
    std::filesystem::rename(part, dir / (name + ".png"), renamed);
    EXPECT_FALSE(renamed) << renamed.message();
  }
  render::OffscreenTarget& target() { return static_cast<render::OffscreenTarget&>(renderer->target()); }
  Rgb At(int x, int y) {
    const uint32_t p = target().PixelAt(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
  }
  // Lowest and highest brightness in the object's rectangle on screen.
  std::pair<int, int> Range(const std::string& path) {
    uitk::GObject* object = Find(path);
    EXPECT_TRUE(object) << path;
    if (!object) return {0, 0};
    const uitk::Rect r = object->globalRect();
    int low = 255;
    int high = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(stage().screenHeight(), int(r.yMax())); y += 2) {
      for (int x = std::max(0, int(r.x)); x < std::min(stage().screenWidth(), int(r.xMax())); x += 2) {
        const int lum = At(x, y).lum();
        low = std::min(low, lum);
        high = std::max(high, lum);
      }
    }
    return {low, high};
  }
  // Text (or a picture with detail) is drawn in the object's rectangle.
  void ExpectDrawn(const std::string& path) {
    const auto [low, high] = Range(path);
    EXPECT_GT(high - low, 80) << path << " looks empty";
  }
  // The screen around a centred dialog is dimmed by the modal layer.
  void ExpectDimmedAround(const std::string& dialog) {
    const uitk::Rect r = Find(dialog)->globalRect();
    ASSERT_GT(r.y, 20);
    const Rgb above = At(stage().screenWidth() / 2, int(r.y) / 2);
    EXPECT_LT(above.lum(), 20) << dialog;
  }
  // Some pixel of the object is clearly red (an error mark).
  bool HasRed(const std::string& path) {
    const uitk::Rect r = Find(path)->globalRect();
    for (int y = int(r.y); y < int(r.yMax()); ++y) {
      for (int x = int(r.x); x < int(r.xMax()); ++x) {
        const Rgb c = At(x, y);
        if (c.r > 150 && c.g < 90 && c.b < 90) return true;
      }
    }
    return false;
  }

  std::unique_ptr<render::Renderer> renderer;
  std::unique_ptr<render::UiTreeObserver> ui;
};

TEST_F(LoginUiScreenshotTest, LogInDialogAndItsMarks) {
  LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Shoot("LoginDialog");
  ExpectDimmedAround("LoginDialog/LoginDialog");
  for (const char* part : {"title", "Email", "Phone", "loginBtn", "createBtn", "forgotBtn", "emailInput", "pwdInput"}) {
    ExpectDrawn(std::string("LoginDialog/") + part);
  }
  EXPECT_FALSE(Shown("LoginDialog/emailErrorTips"));

  Type("LoginDialog/emailInput/emailInput", "not-an-address");
  Type("LoginDialog/pwdInput/pwdInput", "123");
  Click("LoginDialog/loginBtn");
  Settle();
  Shoot("LoginDialog-marks");
  EXPECT_TRUE(HasRed("LoginDialog/emailErrorTips"));
  EXPECT_TRUE(HasRed("LoginDialog/pwdErrorTips"));

  dialogs().CloseAllDialog();
  Settle();
  LoginUIManager::OpenDialog<account::LoginDialog>();
  Settle();
  Click("LoginDialog/Phone");
  Settle();
  Click("LoginDialog/loginBtn");
  Settle();
  Shoot("LoginDialog-phone");
  ExpectDrawn("LoginDialog/phoneInput");
  EXPECT_TRUE(HasRed("LoginDialog/phoneErrorTips"));
  EXPECT_FALSE(Shown("LoginDialog/pwdErrorTips"));
}

TEST_F(LoginUiScreenshotTest, RegistrationDialog) {
  LoginUIManager::OpenDialog<account::RegisterDialog>();
  Settle();
  Shoot("RegisterDialog");
  for (const char* part : {"title", "Email", "Phone", "emailInput", "pwdInput", "pwdConfirmInput", "agreeBtn",
                           "privateText", "signUpBtn", "loginBtn"}) {
    ExpectDrawn(std::string("RegisterDialog/") + part);
  }
  EXPECT_EQ(TextOf("RegisterDialog/loginBtn/n41"), "Already have an account?");
}

TEST_F(LoginUiScreenshotTest, RegistrationDialogInChinese) {
  Language2::LanguageMgr::curLanguageKey("zh");
  LoginUIManager::OpenDialog<account::RegisterDialog>();
  Settle();
  Type("RegisterDialog/emailInput/emailInput", "a b@c.d");
  Settle();
  Shoot("RegisterDialog-zh");
  EXPECT_EQ(TextOf("RegisterDialog/loginBtn/n41"), "已有账号？");
  for (const char* part : {"title", "signUpBtn", "loginBtn", "privateText"}) {
    ExpectDrawn(std::string("RegisterDialog/") + part);
  }
  EXPECT_TRUE(HasRed("RegisterDialog/emailErrorTips"));
}

struct CentredCase {
  const char* name;
  std::vector<const char*> parts;
};

TEST_F(LoginUiScreenshotTest, EveryOtherDialog) {
  const auto shoot = [&](const CentredCase& c, bool dimmed = true) {
    SCOPED_TRACE(c.name);
    Settle();
    Shoot(c.name);
    if (dimmed) ExpectDimmedAround(std::string(c.name) + "/" + c.name);
    for (const char* part : c.parts) ExpectDrawn(std::string(c.name) + "/" + part);
    dialogs().CloseAllDialog();
    Settle();
  };
  LoginUIManager::OpenDialog<account::RegisterEmailConfirmDialog>(std::string("ada@example.com"),
                                                                  account::ChoiceCallback([](bool) {}));
  shoot({"RegisterEmailConfirmDialog", {"title", "email", "confirm", "modify"}});
  LoginUIManager::OpenDialog<account::RegisterGuideDialog>();
  shoot({"RegisterGuideDialog", {"title", "text", "signUpBtn", "closeBtn"}});
  LoginUIManager::OpenDialog<account::ForgotPasswordDialog>();
  shoot({"ForgotPasswordDialog", {"title", "emailInput", "confirmBtn"}});
  LoginUIManager::OpenDialog<account::ResetPasswordDialog>(std::string("ada@example.com"));
  shoot({"ResetPasswordDialog", {"title", "secureCodeInput", "pwdInput", "pwdConfirmInput", "confirmBtn"}});
  account::OpenAccount::Open();
  shoot({"AccountDialog", {"title", "signIn", "regist", "TAC", "PP", "CU"}});
  LoginUIManager::OpenDialog<account::AccountDeletionDialog>(account::ChoiceCallback([](bool) {}));
  shoot({"AccountDeletionDialog", {"title", "body", "Cancel", "DELETE"}});
  LoginUIManager::OpenDialog<account::NoNetWorkDialog>();
  shoot({"NoNetWorkDialog", {"title", "body", "ok"}});
  LoginUIManager::OpenDialog<account::LoginRequesting>();
  shoot({"LoginRequesting", {"tip"}});
  LoginUIManager::OpenDialog<account::NetLoadingDialog>();
  shoot({"NetLoadingDialog", {"tip"}});
  LoginUIManager::OpenDialog<account::LoginRejectDialog>();
  shoot({"LoginRejectDialog", {"title", "message"}});
  LoginUIManager::OpenDialog<account::LoginTestDialog>();
  shoot({"LoginTestDialog", {"title", "text", "logoutBtn"}});
}

TEST_F(LoginUiScreenshotTest, LoggedInAccountDialog) {
  ASSERT_TRUE(Register("ada@example.com", "first-secret").isSuccess());
  ASSERT_TRUE(Login("ada@example.com", "first-secret").isSuccess());
  account::OpenAccount::Open();
  Settle();
  Shoot("AccountDialog-loggedIn");
  ExpectDimmedAround("AccountDialog/AccountDialog");
  for (const char* part : {"email", "logout", "Cancelaccount"}) ExpectDrawn(std::string("AccountDialog/") + part);
  EXPECT_FALSE(Shown("AccountDialog/signIn"));
}

TEST_F(LoginUiScreenshotTest, TwoToastsStackTwentyApartAndAThirdCutsTheNewest) {
  const float height = stage().root()->height();
  account::LoginBigTips::ShowTips("Login Successful");
  Frames(1);
  account::LoginBigTips::ShowTips("Register Successful");
  auto listed = account::LoginBigTips::listed();
  ASSERT_EQ(listed.size(), 2u);
  std::weak_ptr<uitk::GObject> first = listed[0]->weak_from_this();
  std::weak_ptr<uitk::GObject> second = listed[1]->weak_from_this();
  EXPECT_FLOAT_EQ(listed[0]->y(), height * 0.45f);
  Settle(0.5f);
  Shoot("LoginBigTips");
  ExpectDrawn("新通用提示");
  Frames(62);  // the second has risen fully (1.5 s), neither has faded far yet
  ASSERT_FALSE(first.expired());
  ASSERT_FALSE(second.expired());
  EXPECT_NEAR(second.lock()->y(), height * 0.35f + 20, 0.5f);
  EXPECT_NEAR(first.lock()->y(), height * 0.35f, 0.5f);
  EXPECT_TRUE(account::LoginBigTips::listed().empty());  // each left the list after a second
  Settle(0.5f);
  EXPECT_TRUE(first.expired() || first.lock()->isDisposed());

  // Three in a row: the third cuts the newest listed one at once; the first and third stay.
  account::LoginBigTips::ShowTips("one");
  account::LoginBigTips::ShowTips("two");
  listed = account::LoginBigTips::listed();
  ASSERT_EQ(listed.size(), 2u);
  std::weak_ptr<uitk::GObject> two = listed[1]->weak_from_this();
  account::LoginBigTips::ShowTips("three");
  listed = account::LoginBigTips::listed();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->title(), "one");
  EXPECT_EQ(listed[1]->title(), "three");
  EXPECT_EQ(listed[1]->index(), 1);
  Frames(8);
  EXPECT_TRUE(two.expired() || two.lock()->isDisposed());
}

}  // namespace
}  // namespace accounttest
