// Password recovery, second step ("重置密码界面"): the security code and the new password twice;
// "confirmBtn" resets the password, stores the new one and logs in.
#pragma once

#include <string>

#include "account/LoadingDialog.h"
#include "account/LoginInputItem.h"

namespace account {

class ResetPasswordDialog : public LoadingDialog<ResetPasswordDialog> {
 public:
  // The server's answer to a wrong security code.
  static constexpr int32_t kWrongSecureCode = 1002201;

  // Argument [0]: the e-mail the code went to.
  void InitData(const Args& args) override;
  void OnInit() override;
  void InitTouchListener() override;
  LoginInputItem& form() { return _form; }
  const std::string& email() const { return _email; }

 private:
  void OnConfirm();
  LoginInputItem _form;
  std::string _email;
};

}  // namespace account
