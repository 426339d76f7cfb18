// The log-in dialog ("登录界面"): e-mail or phone ("type" 0/1) and password; "loginBtn" checks the
// form, stores the last user and sends the log-in with waiting tips.
#pragma once

#include "account/LoadingDialog.h"
#include "account/LoginInputItem.h"
#include "account/LoginNetRecords.h"

namespace uitk {
class GComboBox;
class GTextInput;
}  // namespace uitk

namespace account {

class LoginDialog : public LoadingDialog<LoginDialog> {
 public:
  static constexpr float kClickGuard = 0.5f;

  void OnInit() override;
  void InitTouchListener() override;

  // The reply of a refused log-in: the sent e-mail back in its field, e-mail and password marked.
  void ShowLoginError(const LoginNetSendLogin& sendData);
  LoginInputItem& form() { return _form; }
  bool isPhoneMode() const;

 private:
  void SelectType(int type);
  void OnLogin();
  void ShowPhoneMark(bool shown);

  LoginInputItem _form;
  uitk::GTextInput* _phoneNumber = nullptr;
  uitk::GComboBox* _region = nullptr;
};

}  // namespace account
