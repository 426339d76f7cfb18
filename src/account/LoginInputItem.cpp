/*
 * Keeps the checks and looks of a log-in form in one object. Init looks the parts up by name and
 * wires each field found, then focus, typing and commit events run through SetState, OnChange and
 * OnCommit. The verdict on a field lives in its "state" controller, and RefreshErrorTips reads it
 * back from there to show or hide the marks. Passes holds the rule of each field and serves both
 * the single commit and the check of the whole form.
 */
#include "account/LoginInputItem.h"

#include <algorithm>

#include "account/LoginUIManager.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"

namespace account {
namespace {

constexpr const char* kState = "state";
constexpr const char* kOk = "ok";
constexpr const char* kNo = "no";

bool IsBlank(const std::string& text) {
  // Blank covers space and the codes 9 to 13 (tab to carriage return); empty text counts as blank
  // too.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

void Show(uitk::GObject* mark, bool shown) {
  if (mark) mark->visible(shown);
}

}  // namespace

void LoginInputItem::Init(uitk::GComponent* container) {
  _container = container;
  _map.Init(container);
  // The highlight colour is set on the stage's shared config, so it holds beyond this form.
  if (uitk::Stage* stage = uitk::Stage::Current()) stage->config().inputHighlightColor = kHighlightColor;

  _firstName = Find("firstNameInput");
  _lastName = Find("lastNameInput");
  _email = Find("emailInput");
  _pwd = Find("pwdInput");
  _pwdConfirm = Find("pwdConfirmInput");
  _secureCode = Find("secureCodeInput");
  Wire(_firstName, Kind::FirstName);
  Wire(_lastName, Kind::LastName);
  Wire(_email, Kind::Email);
  Wire(_pwd, Kind::Pwd);
  Wire(_pwdConfirm, Kind::PwdConfirm);
  Wire(_secureCode, Kind::SecureCode);

  _nameErrorTips = _map.Get("nameErrorTips");
  _emailErrorTips = _map.Get("emailErrorTips");
  _pwdErrorTips = _map.Get("pwdErrorTips");
  _pwdConfirmErrorTips = _map.Get("pwdConfirmErrorTips");
  _secureCodeErrorTips = _map.Get("secureCodeErrorTips");
  _zipCodeErrorTips = _map.Get("zipCodeErrorTips");
  for (uitk::GObject* mark : {_nameErrorTips, _emailErrorTips, _pwdErrorTips, _pwdConfirmErrorTips,
                              _secureCodeErrorTips, _zipCodeErrorTips}) {
    Show(mark, false);
  }
  _zipCodeText = _map.Get("zipCodeText");

  _agreeBtn = _map.GetCom("agreeBtn");
  if (_agreeBtn) {
    // Shows the value isAgree has at this point, so a dialog that wants another start value must
    // set it before Init.
    LoginUIManager::ApplyControllerPage(_agreeBtn, "switch", isAgree ? "on" : "off");
    LoginUIManager::ApplyControllerPage(_container, "agree", isAgree ? "yes" : "no");
    _agreeBtn->onClick().Add([this] { ToggleAgree(); });
  }

  for (Field* field : {&_pwd, &_pwdConfirm}) {
    if (!*field || !field->com) continue;
    uitk::GTextInput* input = field->input;
    if (uitk::GObject* view = field->com->GetChild("viewBtn")) {
      // Flips just its own field; displayAsPassword(bool) sets both.
      view->onClick().Add([input] { input->displayAsPassword(!input->displayAsPassword()); });
    }
  }
}

LoginInputItem::Field LoginInputItem::Find(std::string_view name) {
  Field field;
  field.com = _map.GetCom(name);
  if (!field.com) return field;
  // The text input sits inside a component of the same name, e.g. "emailInput" in "emailInput".
  if (uitk::GObject* inner = field.com->GetChild(name)) field.input = inner->asTextInput();
  // A Field is either complete or empty: a component without an input counts as not found.
  if (!field.input) field.com = nullptr;
  return field;
}

void LoginInputItem::Wire(Field& field, Kind kind) {
  if (!field) return;
  // The handlers keep the address of a member and of the form, so the LoginInputItem must not be
  // moved or destroyed while its inputs can still fire.
  Field* at = &field;
  field.input->onFocusIn().Add([this, at] {
    // Focus lifts the error mark while the user corrects the text; the red colour stays until the
    // first change.
    SetState(*at, true);
    RefreshErrorTips();
  });
  field.input->onChanged().Add([this, at] { OnChange(*at); });
  field.input->onSubmit().Add([this, at, kind] { OnCommit(*at, kind); });
  field.input->onFocusOut().Add([this, at, kind] { OnCommit(*at, kind); });
}

void LoginInputItem::OnChange(Field& field) {
  field.input->color(kNormalColor);
  field.input->alpha(IsBlank(field.input->text()) ? 0.4f : 1.0f);
}

void LoginInputItem::OnCommit(Field& field, Kind kind) {
  // Clears blanks before the check, so a field with nothing but spaces is judged as empty.
  if (IsBlank(field.input->text())) field.input->text("");
  std::string message;
  const bool ok = Passes(kind, message);
  if (kind == Kind::Email) WriteEmailMessage(message);
  SetState(field, ok);
  RefreshErrorTips();
}

// emailMessage is passed on in the Email case alone; the other rules leave it as it was.
bool LoginInputItem::Passes(Kind kind, std::string& emailMessage) const {
  switch (kind) {
    case Kind::FirstName: return LoginUIManager::VerifyName(firstName());
    case Kind::LastName: return LoginUIManager::VerifyName(lastName());
    case Kind::Email: return LoginUIManager::VerifyEmail(email(), isRegister, emailMessage);
    case Kind::Pwd: return LoginUIManager::VerifyPassword(password());
    case Kind::PwdConfirm: return LoginUIManager::IsSamePassword(pwdConfirm(), password());
    case Kind::SecureCode: return LoginUIManager::VerifySecureCode(secureCode());
  }
  return true;
}

LoginInputItem::Field& LoginInputItem::FieldOf(Kind kind) {
  switch (kind) {
    case Kind::FirstName: return _firstName;
    case Kind::LastName: return _lastName;
    case Kind::Email: return _email;
    case Kind::Pwd: return _pwd;
    case Kind::PwdConfirm: return _pwdConfirm;
    case Kind::SecureCode: break;
  }
  return _secureCode;
}

// Writes the verdict into the controller. A missing field is skipped, and "ok" does not reset the
// red colour, which OnChange does.
void LoginInputItem::SetState(Field& field, bool ok) {
  if (!field) return;
  LoginUIManager::ApplyControllerPage(field.com, kState, ok ? kOk : kNo);
  if (!ok) field.input->color(kRedColor);
}

void LoginInputItem::WriteEmailMessage(const std::string& message) {
  // Without a message the label keeps its earlier text.
  if (!_emailErrorTips || message.empty()) return;
  _emailErrorTips->text(LoginUIManager::Text(message));
}

void LoginInputItem::ToggleAgree() {
  isAgree = !isAgree;
  LoginUIManager::ApplyControllerPage(_agreeBtn, "switch", isAgree ? "on" : "off");
  LoginUIManager::ApplyControllerPage(_container, "agree", isAgree ? "yes" : "no");
}

// Collects the failures of the parts that exist, so a form without, say, a name field cannot fail
// on it. Field states stay untouched; the e-mail label may get a new text.
InputFormatErrorTag LoginInputItem::GetInputFormatErrorTag() {
  InputFormatErrorTag tag = InputFormatErrorTag::None;
  std::string message;
  if (_firstName && !Passes(Kind::FirstName, message)) tag |= InputFormatErrorTag::FirstName;
  if (_lastName && !Passes(Kind::LastName, message)) tag |= InputFormatErrorTag::LastName;
  if (_email) {
    if (!Passes(Kind::Email, message)) tag |= InputFormatErrorTag::Email;
    WriteEmailMessage(message);
  }
  if (_pwd && !Passes(Kind::Pwd, message)) tag |= InputFormatErrorTag::Pwd;
  // The confirmation needs a password field to compare with.
  if (_pwdConfirm && _pwd && !Passes(Kind::PwdConfirm, message)) tag |= InputFormatErrorTag::PwdConfirm;
  if (_agreeBtn && !isAgree) tag |= InputFormatErrorTag::Agree;
  if (_secureCode && !Passes(Kind::SecureCode, message)) tag |= InputFormatErrorTag::SecureCode;
  return tag;
}

void LoginInputItem::UpdateTagErrorState(InputFormatErrorTag tag) {
  const std::pair<InputFormatErrorTag, Kind> marks[] = {
      {InputFormatErrorTag::FirstName, Kind::FirstName},   {InputFormatErrorTag::LastName, Kind::LastName},
      {InputFormatErrorTag::Email, Kind::Email},           {InputFormatErrorTag::Pwd, Kind::Pwd},
      {InputFormatErrorTag::PwdConfirm, Kind::PwdConfirm}, {InputFormatErrorTag::SecureCode, Kind::SecureCode},
  };
  // Sets "no" but never "ok": a field whose flag is absent keeps its state. Email | Pwd thus marks
  // two fields and leaves the others.
  for (const auto& [flag, kind] : marks) {
    if (HasFlag(tag, flag)) SetState(FieldOf(kind), false);
  }
  if (_agreeBtn && HasFlag(tag, InputFormatErrorTag::Agree)) {
    if (uitk::Transition* shake = _agreeBtn->GetTransition("shake")) shake->Play();
  }
  RefreshErrorTips();
}

void LoginInputItem::ShowTagErrorState(InputFormatErrorTag tag) { UpdateTagErrorState(tag); }

InputFormatErrorTag LoginInputItem::CheckInputTextFormat() {
  const InputFormatErrorTag tag = GetInputFormatErrorTag();
  ShowTagErrorState(tag);
  return tag;
}

void LoginInputItem::RefreshInputChangeState() {
  for (Field* field : {&_firstName, &_lastName, &_email, &_pwd, &_pwdConfirm, &_secureCode}) {
    if (*field) OnChange(*field);
  }
}

void LoginInputItem::RefreshInputCommitState() {
  const std::pair<Field*, Kind> fields[] = {
      {&_firstName, Kind::FirstName},   {&_lastName, Kind::LastName},     {&_email, Kind::Email}, {&_pwd, Kind::Pwd},
      {&_pwdConfirm, Kind::PwdConfirm}, {&_secureCode, Kind::SecureCode},
  };
  // Also judges fields the user has not touched yet, so empty ones may turn "no".
  for (const auto& [field, kind] : fields) {
    if (*field) OnCommit(*field, kind);
  }
}

void LoginInputItem::RefreshErrorTips() {
  // First and last name share one mark, shown when either fails.
  Show(_nameErrorTips, IsNo(_firstName) || IsNo(_lastName));
  Show(_emailErrorTips, IsNo(_email));
  Show(_pwdErrorTips, IsNo(_pwd));
  Show(_pwdConfirmErrorTips, IsNo(_pwdConfirm));
  Show(_secureCodeErrorTips, IsNo(_secureCode));
}

void LoginInputItem::ClearErrorState() {
  // SetState ignores absent fields, so the loop needs no check of its own.
  for (Field* field : {&_firstName, &_lastName, &_email, &_pwd, &_pwdConfirm, &_secureCode}) SetState(*field, true);
  RefreshErrorTips();
}

bool LoginInputItem::displayAsPassword() const { return _pwd ? _pwd.input->displayAsPassword() : false; }

void LoginInputItem::displayAsPassword(bool value) {
  for (Field* field : {&_pwd, &_pwdConfirm}) {
    if (!*field) continue;
    field->input->displayAsPassword(value);
    if (!field->com) continue;
    if (uitk::GObject* view = field->com->GetChild("viewBtn"); view && view->asButton()) {
      // The button is selected while the text is readable, so value false gives selected true.
      view->asButton()->selected(!value);
    }
  }
}

std::string LoginInputItem::TextOf(const Field& field) { return field ? field.input->text() : std::string(); }

// A missing field is not "no", so its mark stays hidden.
bool LoginInputItem::IsNo(const Field& field) {
  return field && LoginUIManager::IsControllerPage(field.com, kState, kNo);
}

}  // namespace account
