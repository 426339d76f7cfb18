/*
 * Drives the log-in form: OnInit finds the phone parts and lets the LoginInputItem find the rest,
 * InitTouchListener wires the buttons, and OnLogin turns the input into a request. OnLogin goes
 * from local checks to the network gate, then stores the entered user and sends through
 * LoginFlows. The reply may come after the dialog is gone, so its handler works on a copy of the
 * sent data and a weak pointer.
 */
#include "account/LoginDialog.h"

#include <memory>

#include "account/EmailPhoneTabs.h"
#include "account/ForgotPasswordDialog.h"
#include "account/LoginFlows.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/RegisterDialog.h"
#include "core/PlayerPrefsMgr.h"
#include "payments/CountryAreCode.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GTextInput.h"

namespace account {

void LoginDialog::OnInit() {
  SetContentWith("UserLogin", "登录界面");
  uitk::GComponent* content = contentPane();
  if (!content) return;
  _form.Init(content);
  if (uitk::GObject* phone = content->GetChildByPath("phoneInput.input")) _phoneNumber = phone->asTextInput();
  if (uitk::GObject* region = content->GetChildByPath("phoneInput.region")) _region = region->asComboBox();
  if (_region) _region->items(Master::CountryAreCode::List);
  ShowPhoneMark(false);
  uitk::Controller* type = content->GetController("type");
  // Without a "type" controller the dialog falls back to 0, the e-mail tab.
  SelectType(type ? type->selectedIndex() : 0);
}

bool LoginDialog::isPhoneMode() const { return IsPhoneMode(contentPane()); }

void LoginDialog::SelectType(int type) { SelectEmailPhoneTab(contentPane(), type); }

void LoginDialog::ShowPhoneMark(bool shown) {
  if (uitk::GObject* mark = contentPane() ? contentPane()->GetChild("phoneErrorTips") : nullptr) mark->visible(shown);
}

void LoginDialog::InitTouchListener() {
  AddButtonClick("Email", [this] {
    SelectType(0);
    ShowPhoneMark(false);
  });
  AddButtonClick("Phone", [this] { SelectType(1); });
  if (_phoneNumber) _phoneNumber->onChanged().Add([this] { ShowPhoneMark(false); });
  AddButtonClick(
      "createBtn",
      [this] {
        Close();
        LoginUIManager::OpenDialog<RegisterDialog>();
      },
      kClickGuard);
  AddButtonClick(
      "forgotBtn",
      [this] {
        Close();
        LoginUIManager::OpenDialog<ForgotPasswordDialog>();
      },
      kClickGuard);
  AddButtonClick(
      "loginBtn", [this] { OnLogin(); }, kClickGuard);
  AddButtonClick(
      "closeBtn", [this] { Close(); }, kClickGuard);
}

void LoginDialog::OnLogin() {
  const bool phoneMode = isPhoneMode();
  const std::string number = _phoneNumber ? _phoneNumber->text() : "";
  if (!phoneMode) {
    // CheckInputTextFormat has already marked the failing fields, so there is nothing more to
    // show.
    if (_form.CheckInputTextFormat() != InputFormatErrorTag::None) return;
  } else if (number.empty()) {
    ShowPhoneMark(true);
    return;
  }
  // Comes after the input checks, because the gate closes this dialog and a mistyped form should
  // stay open.
  if (LoginFlows::NoNetworkGate(*this)) return;

  _form.ClearErrorState();
  ShowPhoneMark(false);
  LoginNetSendLogin data;
  data.email = _form.email();
  if (phoneMode) {
    // A region text of "+1" and the number "5550100" give "+15550100"; without a region box the
    // number goes alone.
    data.phone = (_region ? _region->text() : "") + number;
    LoginUIManager::SetLastUserPhone(data.phone);
  }
  data.password = _form.password();
  LoginUIManager::SetLastUserAccount(data.email);
  LoginUIManager::SetLastUserPwd(data.password);
  Master::PlayerPrefsMgr::Save();

  std::weak_ptr<uitk::GObject> self = weak_from_this();
  LoginFlows::SendLoginWithTips(data, [self, data] {
    LoginUIManager::ShowTips("Login Successful");
    // Skipped when the dialog no longer exists; the tip and the stored user do not depend on it.
    if (auto me = self.lock()) static_cast<LoginDialog*>(me.get())->Close();
    if (data.email.empty()) {
      LoginUIManager::SetLastUserPhone(data.phone);
    } else {
      LoginUIManager::SetLastUserAccount(data.email);
    }
  });
}

void LoginDialog::ShowLoginError(const LoginNetSendLogin& sendData) {
  // An empty sent e-mail leaves the field's text as it is.
  if (const auto& field = _form.emailField(); field && !sendData.email.empty()) field.input->text(sendData.email);
  _form.UpdateTagErrorState(InputFormatErrorTag::Email | InputFormatErrorTag::Pwd);
}

}  // namespace account
