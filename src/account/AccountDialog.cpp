/*
 * Shows the account page for the current log-in state and starts log-out and account deletion.
 * OnInit draws the state and listens for other dialogs closing, so that a log-in made elsewhere
 * shows up here. Both requests answer through callbacks that may run after this dialog is gone, so
 * they hold weak pointers and lock them before touching it.
 */
#include "account/AccountDialog.h"

#include <memory>

#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginFlows.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/RegisterDialog.h"
#include "core/PlayerPrefsMgr.h"
#include "platform/engine/Application.h"
#include "sdk/Sdk.h"

namespace account {

void AccountDialog::OnInit() {
  SetContentWith("UserLogin", "用户账号");
  RefreshState();
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  // The registration is keyed by this dialog's address, which OnClose uses to remove it.
  Master::SDialogManager::listener().OnDialogClose(this, [self](std::type_index) {
    auto me = self.lock();
    // When the dialog is gone, the lock yields null, the cast keeps it null, and the test skips
    // the refresh.
    if (auto* dialog = static_cast<AccountDialog*>(me.get()); dialog && dialog->isOpen()) dialog->RefreshState();
  });
}

void AccountDialog::OnClose() { Master::SDialogManager::listener().Remove(this); }

void AccountDialog::RefreshState() {
  uitk::GComponent* content = contentPane();
  if (!content) return;
  const LoginNetManager& manager = LoginNetManager::Instance();
  if (manager.isLogin()) {
    LoginUIManager::ApplyControllerPage(content, "state", kLoggedInPage);
    if (uitk::GObject* email = content->GetChild("email")) {
      // The phone number takes precedence; the account name shows only when the phone is empty.
      email->text(manager.phono().empty() ? manager.account() : manager.phono());
    }
  } else {
    LoginUIManager::ApplyControllerPage(content, "state", kLoggedOutPage);
  }
}

void AccountDialog::InitTouchListener() {
  AddButtonClick("signIn", [this] {
    Close();
    LoginUIManager::OpenDialog<LoginDialog>();
  });
  AddButtonClick("regist", [this] {
    Close();
    LoginUIManager::OpenDialog<RegisterDialog>();
  });
  AddButtonClick("logout", [this] { OnLogout(); });
  AddButtonClick("TAC", [] { sdk::Sdk::Jump2TermsUse(""); });
  AddButtonClick("PP", [] { sdk::Sdk::Jump2PrivacyCenter(""); });
  AddButtonClick("CU", [] {
    if (const std::string url = LoginFlows::ContactUrl(); !url.empty()) engine::Application::OpenURL(url);
  });
  AddButtonClick("Cancelaccount", [this] {
    std::weak_ptr<uitk::GObject> self = weak_from_this();
    LoginUIManager::OpenDialog<AccountDeletionDialog>(ChoiceCallback([self](bool confirmed) {
      auto me = self.lock();
      // Deletion needs both a confirmed choice and a dialog that still exists.
      if (confirmed && me) static_cast<AccountDialog*>(me.get())->OnDeleteAccount();
    }));
  });
}

void AccountDialog::OnLogout() {
  // The dialog closes before the request is sent, so the reply reports through tips and new
  // dialogs and touches this one only if it is still alive.
  Close();
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  LoginNetManager::Instance().SendLogout([self](const LoginNetResponseData<LoginUntyped>& reply) {
    if (reply.isSuccess()) {
      if (auto me = self.lock()) {
        LoginUIManager::ApplyControllerPage(static_cast<AccountDialog*>(me.get())->contentPane(), "state",
                                            kLoggedOutPage);
      }
      LoginUIManager::ShowTips("Logout Successful");
      LoginUIManager::OpenDialog<LoginDialog>();
    } else if (!reply.message.empty()) {
      LoginUIManager::ShowTips("Logout Error:", reply.message);
    } else {
      LoginUIManager::OpenDialog<NoNetWorkDialog>();
    }
  });
}

void AccountDialog::OnDeleteAccount() {
  // Copied before the request, so the success branch deletes the stored data of the account that
  // was logged in when deletion began.
  const std::string email = LoginNetManager::Instance().account();
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  // Unlike log-out, the dialog stays open while the request runs. Success or a reply without a
  // message closes it; an error message leaves it open.
  LoginNetManager::Instance().SendDeleteAccount([self, email](const LoginNetResponseData<LoginUntyped>& reply) {
    auto me = self.lock();
    auto* dialog = static_cast<AccountDialog*>(me.get());
    if (reply.isSuccess()) {
      LoginUIManager::ShowTips("Cancel Account Successful");
      Master::PlayerPrefsMgr::DeleteAccount(email);
      engine::Application::Quit();
      if (dialog) dialog->Close();
    } else if (!reply.message.empty()) {
      LoginUIManager::ShowTips("Logout Error:", reply.message);
    } else {
      if (dialog) dialog->Close();
      LoginUIManager::OpenDialog<NoNetWorkDialog>();
    }
  });
}

void OpenAccount::Open() { LoginUIManager::OpenDialog<AccountDialog>(); }

}  // namespace account
