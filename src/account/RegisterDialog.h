// The registration dialog ("注册界面", full screen): e-mail or phone, password twice and the
// agree switch. "signUpBtn" checks the form, asks to confirm the e-mail, registers, then stores
// the new user and logs in.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "account/LoadingDialog.h"
#include "account/LoginInputItem.h"
#include "account/LoginNetRecords.h"

namespace uitk {
class GComboBox;
class GTextInput;
}  // namespace uitk

namespace account {

class RegisterDialog : public LoadingDialog<RegisterDialog> {
 public:
  // Argument [0]: called once after a registration with {"email"} and, in phone mode, {"phone"}.
  using RegisteredCallback = std::function<void(const std::map<std::string, std::string>&)>;
  static constexpr int kTestPasswordDigits = 8;
  static constexpr const char* kTestPassword = "12345678";

  void InitData(const Args& args) override;
  void OnInit() override;
  void InitTouchListener() override;

  LoginInputItem& form() { return _form; }
  bool isPhoneMode() const;
  // Fills a random address and the test password into the form and commits every field.
  void FillTestAccount();

 private:
  void SelectType(int type);
  void OnSignUp();
  void SendRegister(const LoginNetSendRegister& data);
  void RegisterSuccessful(const LoginNetSendRegister& data);
  void ShowPhoneMark(bool shown);
  void OpenLink(std::string_view link);

  LoginInputItem _form;
  RegisteredCallback _callback;
  bool _inGame = false;
  uitk::GTextInput* _phoneNumber = nullptr;
  uitk::GComboBox* _region = nullptr;
};

}  // namespace account
