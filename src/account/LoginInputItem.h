// The fields of one log-in form, found by child name in the form's content: first and last
// name, e-mail, password and its confirmation, security code, the agree switch and the error
// marks. Each part is optional. Focus, typing and commit keep each field's "state" controller
// ("ok"/"no") and the marks up to date; GetInputFormatErrorTag checks the whole form.
#pragma once

#include <string>
#include <string_view>

#include "account/InputFormatErrorTag.h"
#include "account/LoginObjectMap.h"
#include "platform/base/Color.h"

namespace uitk {
class GComponent;
class GObject;
class GTextInput;
class GTextField;
}  // namespace uitk

namespace account {

class LoginInputItem {
 public:
  static constexpr base::Color kRedColor{1.0f, 0x1C / 255.0f, 0x30 / 255.0f, 1};              // #FF1C30
  static constexpr base::Color kNormalColor{0x4C / 255.0f, 0x4F / 255.0f, 0x53 / 255.0f, 1};  // #4C4F53
  static constexpr base::Color kHighlightColor{0, 0x99 / 255.0f, 1.0f, 1};                    // #0099FF

  // Finds the parts and wires their events; sets the toolkit's input highlight colour.
  void Init(uitk::GComponent* container);

  InputFormatErrorTag GetInputFormatErrorTag();
  // Marks the fields of the tag "no", shakes the agree switch for Agree, refreshes the marks.
  void UpdateTagErrorState(InputFormatErrorTag tag);
  void ShowTagErrorState(InputFormatErrorTag tag);
  // Computes, shows and returns the tag.
  InputFormatErrorTag CheckInputTextFormat();
  // The typing look (colour, alpha) of every field.
  void RefreshInputChangeState();
  // Commits every field (clears blanks, sets each state by its rule).
  void RefreshInputCommitState();
  void RefreshErrorTips();
  // Every field back to "ok", every mark hidden.
  void ClearErrorState();

  std::string email() const { return TextOf(_email); }
  std::string password() const { return TextOf(_pwd); }
  std::string pwdConfirm() const { return TextOf(_pwdConfirm); }
  std::string firstName() const { return TextOf(_firstName); }
  std::string lastName() const { return TextOf(_lastName); }
  std::string secureCode() const { return TextOf(_secureCode); }
  // Masking of the password and confirm fields.
  bool displayAsPassword() const;
  void displayAsPassword(bool value);

  bool isAgree = true;
  bool isRegister = false;

  // Parts, for the dialogs that own the form.
  struct Field {
    uitk::GComponent* com = nullptr;
    uitk::GTextInput* input = nullptr;
    explicit operator bool() const { return input != nullptr; }
  };
  const Field& emailField() const { return _email; }
  const Field& pwdField() const { return _pwd; }
  const Field& pwdConfirmField() const { return _pwdConfirm; }
  const Field& secureCodeField() const { return _secureCode; }
  uitk::GComponent* container() const { return _container; }

 private:
  enum class Kind { FirstName, LastName, Email, Pwd, PwdConfirm, SecureCode };

  Field Find(std::string_view name);
  void Wire(Field& field, Kind kind);
  void OnChange(Field& field);
  void OnCommit(Field& field, Kind kind);
  bool Passes(Kind kind, std::string& emailMessage) const;
  Field& FieldOf(Kind kind);
  void SetState(Field& field, bool ok);
  void WriteEmailMessage(const std::string& message);
  void ToggleAgree();
  static std::string TextOf(const Field& field);
  static bool IsNo(const Field& field);

  uitk::GComponent* _container = nullptr;
  LoginObjectMap _map;
  Field _firstName;
  Field _lastName;
  Field _email;
  Field _pwd;
  Field _pwdConfirm;
  Field _secureCode;
  uitk::GObject* _nameErrorTips = nullptr;
  uitk::GObject* _emailErrorTips = nullptr;
  uitk::GObject* _pwdErrorTips = nullptr;
  uitk::GObject* _pwdConfirmErrorTips = nullptr;
  uitk::GObject* _secureCodeErrorTips = nullptr;
  uitk::GObject* _zipCodeErrorTips = nullptr;
  uitk::GComponent* _agreeBtn = nullptr;
  uitk::GObject* _zipCodeText = nullptr;
};

}  // namespace account
