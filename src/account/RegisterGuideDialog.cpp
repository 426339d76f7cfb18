#include "account/RegisterGuideDialog.h"

#include "account/LoginFlows.h"
#include "account/LoginUIManager.h"
#include "account/RegisterDialog.h"
#include "platform/uitk/GTextField.h"
#include "sdk/Sdk.h"

namespace account {

void RegisterGuideDialog::OnInit() {
  SetContentWith("UserLogin", "注册引导");
  uitk::GObject* text = contentPane() ? contentPane()->GetChild("text") : nullptr;
  if (text && text->asTextField()) text->asTextField()->SetVar("name", LoginFlows::AppName())->FlushVars();
}

void RegisterGuideDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] { Close(); });
  AddButtonClick("signUpBtn", [this] {
    Close();
    LoginUIManager::OpenDialog<RegisterDialog>();
  });
}

}  // namespace account
