#include "account/RegisterDialog.h"

#include <memory>
#include <random>

#include "account/EmailPhoneTabs.h"
#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginFlows.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "payments/CountryAreCode.h"
#include "platform/engine/Application.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/EventContext.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GRichTextField.h"
#include "platform/uitk/GTextInput.h"
#include "sdk/Sdk.h"

namespace account {
namespace {

std::string RandomLetters(std::mt19937& random, int count) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
  std::string out;
  for (int i = 0; i < count; ++i) out += kLetters[pick(random)];
  return out;
}

}  // namespace

void RegisterDialog::InitData(const Args& args) {
  _callback = TryGetArgs<RegisteredCallback>(args, 0, nullptr);
  if (args.size() > 1) _inGame = TryGetArgs<bool>(args, 1, false);
}

void RegisterDialog::OnInit() {
  SetContentFullWith("UserLogin", "注册界面");
  uitk::GComponent* content = contentPane();
  if (!content) return;
  _form.isRegister = true;
  _form.Init(content);
  _form.displayAsPassword(false);
  if (uitk::GObject* phone = content->GetChildByPath("PhoneInput.input")) _phoneNumber = phone->asTextInput();
  if (uitk::GObject* region = content->GetChildByPath("PhoneInput.region")) _region = region->asComboBox();
  if (_region) _region->items(Master::CountryAreCode::List);
  ShowPhoneMark(false);
  if (uitk::GObject* login = content->GetChild("loginBtn")) {
    login->visible(!_inGame);
    if (uitk::GComponent* com = login->asCom(); com && com->GetChild("n41")) {
      com->GetChild("n41")->text(LoginUIManager::Text("Already have an account?"));
    }
  }
  if (uitk::GObject* text = content->GetChild("privateText"); text && text->asTextField()) {
    text->asTextField()->SetVar("name", LoginFlows::AppName())->FlushVars();
  }
  if (uitk::GObject* test = content->GetChild("testBtn")) test->visible(Master::Util::IsLog());
  uitk::Controller* type = content->GetController("type");
  SelectType(type ? type->selectedIndex() : 0);
}

bool RegisterDialog::isPhoneMode() const { return IsPhoneMode(contentPane()); }

void RegisterDialog::SelectType(int type) { SelectEmailPhoneTab(contentPane(), type); }

void RegisterDialog::ShowPhoneMark(bool shown) {
  if (uitk::GObject* mark = contentPane() ? contentPane()->GetChild("PhoneErrorTips") : nullptr) mark->visible(shown);
}

void RegisterDialog::InitTouchListener() {
  AddButtonClick("Email", [this] {
    SelectType(0);
    ShowPhoneMark(false);
  });
  AddButtonClick("Phone", [this] { SelectType(1); });
  if (_phoneNumber) _phoneNumber->onChanged().Add([this] { ShowPhoneMark(false); });
  AddButtonClick("closeBtn", [this] { Close(); });
  AddButtonClick(
      "loginBtn",
      [this] {
        Close();
        LoginUIManager::OpenDialog<LoginDialog>();
      },
      0.5f);
  AddButtonClick("signUpBtn", [this] { OnSignUp(); });
  if (uitk::GObject* text = contentPane() ? contentPane()->GetChild("privateText") : nullptr) {
    text->GetListener(uitk::EventType::ClickLink).Add([this](uitk::EventContext& context) {
      OpenLink(context.dataText);
    });
  }
  if (uitk::GObject* test = contentPane() ? contentPane()->GetChild("testBtn") : nullptr; test && test->visible()) {
    AddButtonClick(test, [this] { FillTestAccount(); });
  }
}

void RegisterDialog::OpenLink(std::string_view link) {
  if (link == "l1") {
    sdk::Sdk::Jump2TermsUse("");
  } else if (link == "l2") {
    sdk::Sdk::Jump2PrivacyCenter("");
  } else if (link == "l3") {
    if (const std::string url = LoginFlows::RefundUrl(); !url.empty()) engine::Application::OpenURL(url);
  }
}

void RegisterDialog::FillTestAccount() {
  std::mt19937 random(std::random_device{}());
  const std::string address = RandomLetters(random, 10) + "@" + RandomLetters(random, 5) + ".com";
  if (const auto& f = _form.emailField()) f.input->text(address);
  if (const auto& f = _form.pwdField()) f.input->text(kTestPassword);
  if (const auto& f = _form.pwdConfirmField()) f.input->text(kTestPassword);
  _form.RefreshInputCommitState();
}

void RegisterDialog::OnSignUp() {
  const bool phoneMode = isPhoneMode();
  const std::string number = _phoneNumber ? _phoneNumber->text() : "";
  if (phoneMode && number.empty()) {
    ShowPhoneMark(true);
    return;
  }
  if (_form.CheckInputTextFormat() != InputFormatErrorTag::None) return;
  if (LoginFlows::NoNetworkGate(*this)) return;

  LoginNetSendRegister data;
  data.email = _form.email();
  data.password = _form.password();
  if (phoneMode) data.phone = (_region ? _region->text() : "") + number;
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  LoginUIManager::OpenDialog<RegisterEmailConfirmDialog>(data.email, ChoiceCallback([self, data](bool confirmed) {
                                                           auto me = self.lock();
                                                           if (confirmed && me)
                                                             static_cast<RegisterDialog*>(me.get())->SendRegister(data);
                                                         }));
}

void RegisterDialog::SendRegister(const LoginNetSendRegister& data) {
  std::weak_ptr<uitk::GObject> self = weak_from_this();
  LoginNetManager::Instance().SendRegisterAccount(data, [self, data](const LoginNetResponseData<LoginUntyped>& reply) {
    auto me = self.lock();
    auto* dialog = static_cast<RegisterDialog*>(me.get());
    if (reply.isSuccess()) {
      if (dialog) dialog->RegisterSuccessful(data);
    } else if (!reply.message.empty()) {
      LoginUIManager::ShowTips("Register Error:", reply.message);
    } else {
      if (dialog) dialog->Close();
      LoginUIManager::OpenDialog<NoNetWorkDialog>();
    }
  });
}

void RegisterDialog::RegisterSuccessful(const LoginNetSendRegister& data) {
  LoginUIManager::SetLastUserAccount(data.email);
  LoginUIManager::SetLastUserPhone(data.phone);
  LoginUIManager::SetLastUserPwd(data.password);
  LoginUIManager::SetLastVistorUserId(data.user_id.value_or(""));
  Master::PlayerPrefsMgr::Save();
  LoginUIManager::ShowTips("Register Successful");
  Close();
  LoginUIManager::OpenDialog<LoginDialog>();

  const std::string account = LoginUIManager::GetLastUserAccount();
  const std::string phone = LoginUIManager::GetLastUserPhone();
  const std::string password = LoginUIManager::GetLastUserPwd();
  if ((!account.empty() || !phone.empty()) && !password.empty()) {
    LoginNetSendLogin login;
    login.email = account;
    login.phone = phone;
    login.password = password;
    LoginFlows::SendLoginWithTips(login, [] { Master::SDialogManager::instance().CloseDialog<LoginDialog>(); });
  }

  RegisteredCallback callback = std::move(_callback);
  _callback = nullptr;
  if (!callback) return;
  std::map<std::string, std::string> result{{"email", data.email}};
  if (isPhoneMode()) result.emplace("phone", data.phone);
  callback(result);
}

}  // namespace account
