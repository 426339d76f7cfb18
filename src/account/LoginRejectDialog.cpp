#include "account/LoginRejectDialog.h"

#include <memory>

#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "platform/uitk/EventContext.h"
#include "sdk/Sdk.h"

namespace account {

void LoginRejectDialog::InitData(const Args& args) {
  _closeAction = TryGetArgs<std::function<void()>>(args, 0, nullptr);
}

void LoginRejectDialog::OnInit() { SetContentWith("UserLogin", "拒绝登陆"); }

void LoginRejectDialog::InitTouchListener() {
  if (uitk::GObject* message = contentPane() ? contentPane()->GetChild("message") : nullptr) {
    message->GetListener(uitk::EventType::ClickLink).Add([](uitk::EventContext& context) {
      if (context.dataText == "l1") sdk::Sdk::Jump2TermsUse("");
    });
  }
  AddButtonClick("closeButton", [this] {
    auto action = std::move(_closeAction);
    _closeAction = nullptr;
    if (action) action();
    Close();
  });
}

void LoginTestDialog::OnInit() {
  SetContentWith("UserLogin", "登出界面");
  const LoginNetManager& manager = LoginNetManager::Instance();
  if (uitk::GObject* text = contentPane() ? contentPane()->GetChild("text") : nullptr) {
    text->text("Account:" + manager.account() + "\nid:" + manager.loginId() + "\n");
  }
}

void LoginTestDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] {
    Close();
    LoginUIManager::OpenDialog<LoginDialog>();
  });
  AddButtonClick("logoutBtn", [this] { OnLogout(); });
}

void LoginTestDialog::OnLogout() {
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  LoginNetManager::Instance().SendLogout([self](const LoginNetResponseData<LoginUntyped>& reply) {
    auto me = self.lock();
    auto* dialog = static_cast<LoginTestDialog*>(me.get());
    if (reply.isSuccess()) {
      if (dialog) dialog->Close();
      LoginUIManager::ShowTips("Logout Successful");
      LoginUIManager::OpenDialog<LoginDialog>();
    } else if (!reply.message.empty()) {
      LoginUIManager::ShowTips("Logout Error:", reply.message);
    } else {
      if (dialog) dialog->Close();
      LoginUIManager::OpenDialog<NoNetWorkDialog>();
    }
  });
}

}  // namespace account
