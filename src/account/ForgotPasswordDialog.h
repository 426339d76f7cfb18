// Password recovery, first step ("找回密码界面"): the e-mail; "confirmBtn" asks the server to send
// a security code and opens the reset dialog.
#pragma once

#include "account/LoadingDialog.h"
#include "account/LoginInputItem.h"

namespace account {

class ForgotPasswordDialog : public LoadingDialog<ForgotPasswordDialog> {
 public:
  void OnInit() override;
  void InitTouchListener() override;
  LoginInputItem& form() { return _form; }

 private:
  void OnConfirm();
  LoginInputItem _form;
};

}  // namespace account
