// Debug and rare dialogs no flow opens: the refused log-in ("拒绝登陆") and the account test
// view ("登出界面").
#pragma once

#include <functional>

#include "account/LoadingDialog.h"

namespace account {

class LoginRejectDialog : public LoadingDialog<LoginRejectDialog> {
 public:
  // Argument [0]: the close action, run when "closeButton" closes the dialog.
  void InitData(const Args& args) override;
  void OnInit() override;
  void InitTouchListener() override;

 private:
  std::function<void()> _closeAction;
};

class LoginTestDialog : public LoadingDialog<LoginTestDialog> {
 public:
  void OnInit() override;
  void InitTouchListener() override;

 private:
  void OnLogout();
};

}  // namespace account
