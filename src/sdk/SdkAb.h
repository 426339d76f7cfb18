// Remote A/B values and network time over the SDK protocol, and the listeners
// told when A/B values or network time arrive. Values are asked every time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Delegate.h"
#include "sdk/SdkAction.h"

namespace sdk {

class SdkAb {
 public:
  using Action = Master::Delegate<void()>;

  static constexpr const char* FUN_RATE_SWITCH = "fun_rate_switch";
  static constexpr const char* FUNC_STATUS = "func_status";

  // Registers the callback handler and reads "allowGameFun"; later calls do nothing.
  static void Init();

  static std::string GetAbStringValue(const std::string& key, const std::string& defaultValue);
  // A remote -1 reads as the default: it cannot be told from "no value".
  static int32_t GetAbIntValue(const std::string& key, int32_t defaultValue);
  static float GetAbFloatValue(const std::string& key, float defaultValue);
  static bool GetAbBooleanValue(const std::string& key);
  static bool IsRateOpen();

  static bool AllowGameFun();
  static void UpdateAllowGameFun();

  static bool HadInitNtpTime();
  // Milliseconds since 1970-01-01 UTC, -1 when not available.
  static int64_t GetCurrentNtpTime();

  static void AddAbListener(const Action& action);
  static void RemoveAbListener(const Action& action);
  static void AddNtpListener(const Action& action);
  static void RemoveNtpListener(const Action& action);

  // The SDK callback handler: posts the key to the main-thread queue.
  static void OnAction(const std::string& key, int32_t intValue, const std::string& strValue);

 private:
  // Kept in the system state.
  struct State {
    bool allowGameFun = false;
    SdkAction::OnAction onAction;
    bool hadInitNtpTime = false;
    std::vector<Action> abActions;
    std::vector<Action> ntpActions;
  };
  static State& state();
  static void HandleOnMainThread(const std::string& key);
};

}  // namespace sdk
