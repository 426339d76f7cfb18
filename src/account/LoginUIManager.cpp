#include "account/LoginUIManager.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <regex>

#include "account/AccountHooks.h"
#include "account/LastUser.h"
#include "account/LoginBigTips.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUtil.h"
#include "account/LoginWaitingDialogs.h"
#include "account/RegisterGuideDialog.h"
#include "account/StoredSecret.h"
#include "core/base/SystemState.h"
#include "language/LanguageMgr.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GRoot.h"

namespace account {
namespace {

struct LoginUiState {
  std::function<void()> openShopDialog;
};

LoginUiState& State() { return Master::SystemState::Of<LoginUiState>(); }

// Decodes one UTF-8 code point at `i`; a broken sequence gives U+FFFD and moves on by one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    NextCodePoint(text, i);
    ++count;
  }
  return count;
}

bool IsLetter(char32_t cp) {
  if (cp < 0x80) return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
  // Unicode letters through the C library's UTF-8 tables, made once and kept for the process.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return utf8 != static_cast<locale_t>(nullptr) && cp != 0xFFFD && iswalpha_l(static_cast<wint_t>(cp), utf8) != 0;
}

}  // namespace

bool LoginUIManager::VerifyName(std::string_view name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size();) {
    const char32_t cp = NextCodePoint(name, i);
    if (cp != ' ' && cp != '\'' && cp != '-' && !IsLetter(cp)) return false;
  }
  return true;
}

bool LoginUIManager::VerifyEmail(std::string_view email, bool isRegister, std::string& message) {
  message = kInvalidEmail;
  if (email.empty()) return false;
  if (isRegister && email.find(' ') != std::string_view::npos) {
    message = kEmailWithSpace;
    return false;
  }
  static const std::regex pattern(R"(^\w+.*@.*\..*$)");
  return std::regex_match(email.begin(), email.end(), pattern);
}

bool LoginUIManager::VerifyPassword(std::string_view password) { return CodePointCount(password) >= 6; }

bool LoginUIManager::IsSamePassword(std::string_view a, std::string_view b) {
  return !a.empty() && !b.empty() && a == b;
}

bool LoginUIManager::VerifySecureCode(std::string_view code) { return CodePointCount(code) >= 4; }

bool LoginUIManager::VerifyZipCode(std::string_view zipCode) {
  return zipCode.size() == 5 &&
         std::all_of(zipCode.begin(), zipCode.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void LoginUIManager::SetLastUserAccount(const std::string& value) { LastUser::SetLastUserAccount(value); }
std::string LoginUIManager::GetLastUserAccount() { return LastUser::GetLastUserAccount(); }
void LoginUIManager::SetLastUserPhone(const std::string& value) { LastUser::SetLastUserPhone(value); }
std::string LoginUIManager::GetLastUserPhone() { return LastUser::GetLastUserPhone(); }
void LoginUIManager::SetLastUserPwd(const std::string& plain) { LastUser::SetLastUserPwd(plain); }
std::string LoginUIManager::GetLastUserPwd() { return LastUser::GetLastUserPwd(); }
void LoginUIManager::SetLastVistorUserId(const std::string& value) { LastUser::SetLastVistorUserId(value); }
std::string LoginUIManager::GetLastVistorUserId() { return LastUser::GetLastVistorUserId(); }
void LoginUIManager::SetLastUserId(const std::string& value) { LastUser::SetLastUserId(value); }
std::string LoginUIManager::EncryptToBase64(std::string_view plain) { return StoredSecret::EncryptToBase64(plain); }
std::string LoginUIManager::DecryptFromBase64(std::string_view stored) {
  return StoredSecret::DecryptFromBase64(stored).value_or("");
}

bool LoginUIManager::isRequesting() { return LoginNetManager::Instance().isRequesting(); }

void LoginUIManager::ShowRequestingTips() {
  if (LoginRequesting::isShowing()) return;
  if (uitk::GRoot* root = uitk::GRoot::inst()) root->touchable(false);
  OpenDialog<LoginRequesting>();
}

void LoginUIManager::HideRequestingTips() {
  Master::SDialogManager::instance().CloseDialog<LoginRequesting>();
  if (uitk::GRoot* root = uitk::GRoot::inst()) root->touchable(true);
}

std::string LoginUIManager::Text(const std::string& key) {
  std::string text;
  return Language2::LanguageMgr::Instance().GetTextByKey(key, text) && !text.empty() ? text : key;
}

void LoginUIManager::ShowTips(const std::string& key, const std::string& suffix) {
  LoginBigTips::ShowTips(Text(key) + suffix);
}

bool LoginUIManager::CheckValidBuy() {
  if (GetLastUserAccount().empty() && GetLastUserPhone().empty()) {
    OpenDialog<RegisterGuideDialog>();
    return false;
  }
  if (LoginNetManager::Instance().loginId().empty()) {
    OpenDialog<LoginDialog>();
    return false;
  }
  return true;
}

bool LoginUIManager::CheckLogin() {
  return !GetLastUserAccount().empty() && !LoginNetManager::Instance().loginId().empty();
}

void LoginUIManager::SetShopDialogOpener(std::function<void()> opener) { State().openShopDialog = std::move(opener); }

void LoginUIManager::GuideToOpenShopDialog() {
  if (auto& open = State().openShopDialog) open();
  if (GetLastUserAccount().empty()) {
    OpenDialog<RegisterGuideDialog>();
  } else if (LoginNetManager::Instance().loginId().empty()) {
    OpenDialog<LoginDialog>();
  }
}

void LoginUIManager::ApplyControllerPage(uitk::GObject* component, std::string_view controller, std::string_view page) {
  uitk::GComponent* com = component ? component->asCom() : nullptr;
  if (!com) return;
  if (uitk::Controller* c = com->GetController(controller)) c->selectedPage(page);
}

bool LoginUIManager::IsControllerPage(const uitk::GObject* component, std::string_view controller,
                                      std::string_view page) {
  auto* com = component ? const_cast<uitk::GObject*>(component)->asCom() : nullptr;
  if (!com) return false;
  uitk::Controller* c = com->GetController(controller);
  return c && c->selectedPage() == page;
}

void LoginUIManager::InstallAccountHooks() {
  auto& hooks = AccountHooks::Of();
  hooks.showRequestingTips = [] { ShowRequestingTips(); };
  hooks.hideRequestingTips = [] { HideRequestingTips(); };
  hooks.showTips = [](const std::string& message) { ShowTips(message); };
  hooks.openLoginError = [](const LoginNetSendLogin& sendData) {
    if (auto dialog = OpenDialog<LoginDialog>()) dialog->ShowLoginError(sendData);
  };
  hooks.resetApp = [] { LoginUtil::ResetApp(); };
}

}  // namespace account
