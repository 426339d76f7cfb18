// The account dialog ("用户账号"): logged in ("登出": the phone or e-mail, log-out, deletion) or
// not ("登录注册": log in, sign up); the terms, privacy and contact pages on both.
#pragma once

#include "account/LoadingDialog.h"

namespace account {

class AccountDialog : public LoadingDialog<AccountDialog> {
 public:
  static constexpr const char* kLoggedInPage = "登出";
  static constexpr const char* kLoggedOutPage = "登录注册";

  void OnInit() override;
  void InitTouchListener() override;
  void OnClose() override;
  // Shows the page of the current log-in state.
  void RefreshState();

 private:
  void OnLogout();
  void OnDeleteAccount();
};

// Opens the account dialog; bound to a control of the main scene.
class OpenAccount {
 public:
  static void Open();
};

}  // namespace account
