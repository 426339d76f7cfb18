// Steps the log-in screens share: the no-network gate before a request, the log-in with
// waiting tips and its reply handling, and the wallet's gems from the cloud save.
#pragma once

#include <functional>
#include <string>

#include "account/LoginNetRecords.h"
#include "account/LoginNetResponseData.h"

namespace Master {
class SDialog;
}

namespace account {

class LoginFlows {
 public:
  // With no network: closes `dialog`, opens the no-network dialog and answers true.
  static bool NoNetworkGate(Master::SDialog& dialog);
  // Closes `dialog` and opens the no-network dialog.
  static void CloseToNoNetwork(Master::SDialog& dialog);
  // Sends the log-in with waiting tips. Success: `onSuccess`, then the cloud gem count. Failure:
  // the client's OnLoginError; a forced log-in closes the log-in dialog; a reply without a
  // message (no network) closes it and opens the no-network dialog.
  static bool SendLoginWithTips(const LoginNetSendLogin& data, std::function<void()> onSuccess);
  // Asks the cloud save for the gem count and sets the wallet's gems when a save exists.
  static void ApplyCloudGems();
  // Page addresses from the app configuration document (the contact page as a mailto: link).
  static std::string RefundUrl();
  // The app name of the SDK facade; the game's name when the facade has none.
  static std::string AppName();
  static std::string ContactUrl();
};

}  // namespace account
