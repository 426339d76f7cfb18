// What the account client asks of subsystems that sit beside it: the log-in screens (waiting
// tips, toasts, the log-in dialog with its error marks, the app restart), the web payment
// client (recharge check, cloud gem count) and the wallet. Each owner installs its hooks at
// start-up; a hook nobody installed is skipped, except the restart, which then asks the
// engine to relaunch.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/LoginNetRecords.h"

namespace account {

struct AccountHooks {
  // Log-in screens.
  std::function<void()> showRequestingTips;
  std::function<void()> hideRequestingTips;
  std::function<void(const std::string& message)> showTips;
  // Reopens the log-in dialog with its e-mail and password marks.
  std::function<void(const LoginNetSendLogin& sendData)> openLoginError;
  std::function<void()> resetApp;
  // Web payment client.
  std::function<void(bool atOnce)> startCheckWebRecharge;
  std::function<void()> stopCheckWebRecharge;
  // Asks the cloud save for the gem count; calls back only when the request succeeded, with the
  // saved count or none when the save holds no client data.
  std::function<void(std::function<void(std::optional<int32_t> gem)>)> getGemNum;
  // Wallet: sets the gem count absolutely.
  std::function<void(int32_t gems)> setGems2;

  // The hooks of the current system state.
  static AccountHooks& Of();
};

// The starter of the embedded back end: returns the base URL of a back end it started in this
// process (a loopback address), or "" when it could not start one. Installed by the game's start-up.
using EmbeddedBackendStarter = std::function<std::string()>;

class EmbeddedBackendHook {
 public:
  static void Install(EmbeddedBackendStarter starter);
  static const EmbeddedBackendStarter& Get();
};

}  // namespace account
