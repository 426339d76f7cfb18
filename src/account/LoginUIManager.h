// The static front door of the log-in screens: the input rules, the last user's stored values,
// the waiting tips, the purchase and log-in checks, controller helpers, and the installation of
// the account client's screen hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ui/SDialogManager.h"

namespace uitk {
class GObject;
}

namespace account {

class LoginUIManager {
 public:
  static constexpr const char* kInvalidEmail = "Invalid email address.";
  static constexpr const char* kEmailWithSpace = "Invalid email format. No spaces allowed.";

  // ---- input rules ----
  // Not empty; only spaces, letters, apostrophes and hyphens.
  static bool VerifyName(std::string_view name);
  // Not empty; no space on registration; matches "^\w+.*@.*\..*$". `message` gets the text to show.
  static bool VerifyEmail(std::string_view email, bool isRegister, std::string& message);
  static bool VerifyPassword(std::string_view password);
  static bool IsSamePassword(std::string_view a, std::string_view b);
  static bool VerifySecureCode(std::string_view code);
  static bool VerifyZipCode(std::string_view zipCode);

  // ---- the last user (keys of the account client); getters give "" when nothing is stored ----
  static void SetLastUserAccount(const std::string& value);
  static std::string GetLastUserAccount();
  static void SetLastUserPhone(const std::string& value);
  static std::string GetLastUserPhone();
  // Stored sealed; read back in plain text.
  static void SetLastUserPwd(const std::string& plain);
  static std::string GetLastUserPwd();
  static void SetLastVistorUserId(const std::string& value);
  static std::string GetLastVistorUserId();
  static void SetLastUserId(const std::string& value);
  // The conversion point of the stored password.
  static std::string EncryptToBase64(std::string_view plain);
  static std::string DecryptFromBase64(std::string_view stored);

  // ---- dialogs and tips ----
  template <class T, class... A>
  static std::shared_ptr<T> OpenDialog(A&&... args) {
    return Master::SDialogManager::instance().OpenDialog<T>(std::forward<A>(args)...);
  }
  // The account client's in-flight flag.
  static bool isRequesting();
  // Blocks the whole UI and shows the waiting dialog (once).
  static void ShowRequestingTips();
  static void HideRequestingTips();
  // A toast of the text of `key` in the current language (the key itself when the table lacks it).
  static void ShowTips(const std::string& key, const std::string& suffix = "");
  // The current language's text of a key, else the key.
  static std::string Text(const std::string& key);

  // ---- checks ----
  // Nothing stored: the registration guide, false. Stored but not logged in: the log-in dialog,
  // false. Else true.
  static bool CheckValidBuy();
  // A stored account and a log-in id.
  static bool CheckLogin();
  // The shop, then the registration guide or the log-in dialog as CheckValidBuy would.
  static void GuideToOpenShopDialog();
  // The shop dialog's opener, installed by the shop's owner.
  static void SetShopDialogOpener(std::function<void()> opener);

  // A missing controller is ignored (set) or false (test).
  static void ApplyControllerPage(uitk::GObject* component, std::string_view controller, std::string_view page);
  static bool IsControllerPage(const uitk::GObject* component, std::string_view controller, std::string_view page);

  // Installs the account client's screen hooks: waiting tips, toasts, the log-in error dialog and
  // the app restart.
  static void InstallAccountHooks();
};

}  // namespace account
