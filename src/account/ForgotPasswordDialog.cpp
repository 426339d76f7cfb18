/*
 * Checks the e-mail form, asks the server for a security code and moves on to the reset dialog.
 * The reply may arrive after this dialog is gone, so the callback holds a weak pointer and its own
 * copy of the e-mail.
 */
#include "account/ForgotPasswordDialog.h"

#include <memory>

#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginFlows.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/ResetPasswordDialog.h"

namespace account {

void ForgotPasswordDialog::OnInit() {
  SetContentWith("UserLogin", "找回密码界面");
  _form.Init(contentPane());
}

void ForgotPasswordDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] {
    Close();
    LoginUIManager::OpenDialog<LoginDialog>();
  });
  AddButtonClick(
      "confirmBtn", [this] { OnConfirm(); }, 0.5f);
}

void ForgotPasswordDialog::OnConfirm() {
  // Format errors stop here, before the network check and the request.
  if (_form.CheckInputTextFormat() != InputFormatErrorTag::None) return;
  if (LoginFlows::NoNetworkGate(*this)) return;
  LoginNetSendGetSecureCode data;
  data.email = _form.email();
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  LoginNetManager::Instance().SendGetSecureCode(
      data, [self, email = data.email](const LoginNetResponseData<LoginEmpty>& reply) {
        auto me = self.lock();
        // Null when the dialog no longer exists; the tips and the next dialog still appear.
        auto* dialog = static_cast<ForgotPasswordDialog*>(me.get());
        if (reply.isSuccess()) {
          if (dialog) dialog->Close();
          LoginUIManager::ShowTips("Send Secure Code Successful");
          LoginUIManager::OpenDialog<ResetPasswordDialog>(email);
        } else if (!reply.message.empty()) {
          // The dialog stays open here, so the user can correct the e-mail and try again.
          LoginUIManager::ShowTips("Error:", reply.message);
        } else {
          if (dialog) dialog->Close();
          LoginUIManager::OpenDialog<NoNetWorkDialog>();
        }
      });
}

}  // namespace account
