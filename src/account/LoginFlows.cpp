/*
 * Links the log-in screens to the network client and the SDK. SendLoginWithTips passes the request
 * to LoginNetManager and sorts the reply into success, refused input, forced log-in or no network,
 * closing or opening dialogs to match. The remaining helpers read the app name and page addresses
 * from the SDK side.
 */
#include "account/LoginFlows.h"

#include "account/AccountHooks.h"
#include "account/LoginChoiceDialogs.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "sdk/ParamConfigs.h"
#include "sdk/Sdk.h"
#include "sdk/SdkConst.h"
#include "ui/SDialog.h"

namespace account {
namespace {

Master::ParamConfigs AppConfig() {
  return Master::ParamConfigs::FromText(sdk::Sdk::GetString(sdk::SdkConst::JSON_NAME, 0, ""));
}

}  // namespace

bool LoginFlows::NoNetworkGate(Master::SDialog& dialog) {
  if (sdk::Sdk::IsNetworkOk()) return false;
  CloseToNoNetwork(dialog);
  return true;
}

void LoginFlows::CloseToNoNetwork(Master::SDialog& dialog) {
  dialog.Close();
  LoginUIManager::OpenDialog<NoNetWorkDialog>();
}

bool LoginFlows::SendLoginWithTips(const LoginNetSendLogin& data, std::function<void()> onSuccess) {
  // False when another request is in flight; the handler is then not called. A log-in that makes
  // LoginNetManager restart the app for another slot skips the handler too.
  return LoginNetManager::Instance().SendLogin(
      data,
      [data, onSuccess = std::move(onSuccess)](const LoginNetResponseData<LoginNetBackLogin>& reply) {
        if (reply.isSuccess()) {
          if (onSuccess) onSuccess();
          ApplyCloudGems();
          return;
        }
        LoginNetManager::Instance().OnLoginError(data, reply);
        auto& dialogs = Master::SDialogManager::instance();
        // A forced log-in closes the dialog whatever the message; a rejected one, or a failure
        // with a message, leaves it open.
        if (reply.isForceLogin()) {
          dialogs.CloseDialog<LoginDialog>();
        } else if (!reply.isRejectLogin() && reply.message.empty()) {
          // A failed reply without a message: no network.
          dialogs.CloseDialog<LoginDialog>();
          LoginUIManager::OpenDialog<NoNetWorkDialog>();
        }
      },
      true);
}

void LoginFlows::ApplyCloudGems() {
  auto& hooks = AccountHooks::Of();
  if (!hooks.getGemNum) return;
  hooks.getGemNum([](std::optional<int32_t> gem) {
    // Without a count the wallet keeps its present gems.
    if (auto& set = AccountHooks::Of().setGems2; set && gem) set(*gem);
  });
}

std::string LoginFlows::AppName() {
  const std::string name = sdk::Sdk::GetAppName();
  return name.empty() ? "Brindlekeep" : name;
}

std::string LoginFlows::RefundUrl() { return AppConfig().refund_url; }

std::string LoginFlows::ContactUrl() {
  const std::string mail = AppConfig().mail;
  // Empty rather than a bare "mailto:", so a caller can tell that no address is configured.
  return mail.empty() ? std::string() : "mailto:" + mail;
}

}  // namespace account
