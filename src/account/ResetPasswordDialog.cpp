/*
 * Sends the security code and the new password for the e-mail given on opening, then continues
 * from the reply. On success the new credentials are stored and a log-in is sent with them at
 * once, behind a freshly opened LoginDialog. The reply may arrive after this dialog is gone, so
 * the handler works from its own copy of the request and touches the dialog only if it still
 * exists.
 */
#include "account/ResetPasswordDialog.h"

#include <memory>

#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginFlows.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "core/PlayerPrefsMgr.h"

namespace account {

void ResetPasswordDialog::InitData(const Args& args) { _email = TryGetArgs<std::string>(args, 0, ""); }

void ResetPasswordDialog::OnInit() {
  SetContentWith("UserLogin", "重置密码界面");
  // The form binds to the content pane, so SetContentWith has to run first.
  _form.Init(contentPane());
}

void ResetPasswordDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] {
    Close();
    LoginUIManager::OpenDialog<LoginDialog>();
  });
  AddButtonClick(
      "confirmBtn", [this] { OnConfirm(); }, 0.5f);
}

void ResetPasswordDialog::OnConfirm() {
  // The form is checked before the network, so badly filled fields stop here and no request is
  // built.
  if (_form.CheckInputTextFormat() != InputFormatErrorTag::None) return;
  if (LoginFlows::NoNetworkGate(*this)) return;
  LoginNetSendResetPwd data;
  data.captcha = _form.secureCode();
  data.email = _email;
  data.newPassword = _form.password();
  // A weak pointer lets the dialog be destroyed while the request runs; lock() then keeps it alive
  // for the length of the handler, or yields null.
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  LoginNetManager::Instance().SendResetPwd(data, [self, data](const LoginNetResponseData<LoginNetBackResetPwd>& reply) {
    auto me = self.lock();
    auto* dialog = static_cast<ResetPasswordDialog*>(me.get());
    if (reply.isSuccess()) {
      if (dialog) dialog->Close();
      LoginUIManager::SetLastUserAccount(data.email);
      LoginUIManager::SetLastUserPwd(data.newPassword);
      // Saved before the log-in is sent, so the new password is kept even if that log-in fails.
      Master::PlayerPrefsMgr::Save();
      LoginUIManager::OpenDialog<LoginDialog>();
      LoginNetSendLogin login;
      login.email = data.email;
      login.password = data.newPassword;
      LoginFlows::SendLoginWithTips(login, [] { Master::SDialogManager::instance().CloseDialog<LoginDialog>(); });
    } else if (reply.message.empty()) {
      if (dialog) dialog->Close();
      LoginUIManager::OpenDialog<NoNetWorkDialog>();
    } else {
      LoginUIManager::ShowTips("Error:", reply.message);
      if (reply.code == kWrongSecureCode && dialog) dialog->form().UpdateTagErrorState(InputFormatErrorTag::SecureCode);
    }
  });
}

}  // namespace account
