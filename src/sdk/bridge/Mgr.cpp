#include "sdk/bridge/Mgr.h"

#include <utility>

#include "core/base/SystemState.h"
#include "sdk/SdkConst.h"
#include "sdk/SdkLog.h"
#include "sdk/SdkText.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/FixedAndroidProxy.h"

namespace sdk::bridge {

namespace {

// The queries log after the answer: "<label>--key--int--str=>result".
template <class Result>
Result LoggedAnswer(const char* label, const std::string& key, int32_t intValue, const std::string& strValue,
                    Result result) {
  SdkLog::Log(label, key, "--", intValue, "--", strValue, "=>", result);
  return result;
}

}  // namespace

namespace {
struct InstalledBridge {
  std::unique_ptr<IBridge> bridge;
};
}  // namespace

std::unique_ptr<IBridge>& Mgr::Installed() { return Master::SystemState::Of<InstalledBridge>().bridge; }

IBridge* Mgr::GetBridge() {
  auto& bridge = Installed();
  if (bridge) return bridge.get();
  try {
    bridge = FixedAndroidProxy::Create();
  } catch (...) {
    // Any failure to build the fixed proxy falls back to the empty one below.
  }
  if (!bridge) bridge = EmptyProxy::Create();
  return bridge.get();
}

bool Mgr::IsEmptyPackage() { return dynamic_cast<EmptyProxy*>(GetBridge()) != nullptr; }

bool Mgr::Install(std::unique_ptr<IBridge> bridge) {
  auto& installed = Installed();
  if (installed || !bridge) return false;
  installed = std::move(bridge);
  return true;
}

void Mgr::On(const std::string& key, int32_t intValue, const std::string& strValue) {
  SdkLog::Log("[On]--", key, "--", intValue, "--", strValue);
  GetBridge()->On(key, intValue, strValue);
}

void Mgr::Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) {
  SdkLog::Log("[Do]--", key, "--", intValue, "--", boolValue, "--", strValue);
  GetBridge()->Do(key, intValue, boolValue, strValue);
}

bool Mgr::Is(const std::string& key, int32_t intValue, const std::string& strValue) {
  return LoggedAnswer("[Is]--", key, intValue, strValue, GetBridge()->Is(key, intValue, strValue));
}

bool Mgr::Jump(const std::string& key, const std::string& strValue, int32_t intValue) {
  const bool result = GetBridge()->Jump(key, strValue, intValue);
  SdkLog::Log("[Jump]--", key, "--", strValue, "--", intValue, "=>", result);
  return result;
}

void Mgr::Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
              const std::any& anyObject) {
  // The iOS bridge log itself travels as "PrintLog"; logging it would recurse.
  if (key != SdkConst::PRINT_LOG) {
    SdkLog::Log("[Set]--", key, "--", intValue, "--", boolValue, "--", strValue, "--", anyObject);
  }
  GetBridge()->Set(key, intValue, boolValue, strValue, anyObject);
}

int32_t Mgr::GetInt(const std::string& key, int32_t intValue, const std::string& strValue) {
  return LoggedAnswer("[GetInt]--", key, intValue, strValue, GetBridge()->GetInt(key, intValue, strValue));
}

std::string Mgr::GetString(const std::string& key, int32_t intValue, const std::string& strValue) {
  return LoggedAnswer("[GetString]--", key, intValue, strValue, GetBridge()->GetString(key, intValue, strValue));
}

int64_t Mgr::GetLong(const std::string& key, int32_t intValue, const std::string& strValue) {
  return LoggedAnswer("[GetLong]--", key, intValue, strValue, GetBridge()->GetLong(key, intValue, strValue));
}

float Mgr::GetFloat(const std::string& key, int32_t intValue, const std::string& strValue) {
  return LoggedAnswer("[GetFloat]--", key, intValue, strValue, GetBridge()->GetFloat(key, intValue, strValue));
}

double Mgr::GetDouble(const std::string& key, int32_t intValue, const std::string& strValue) {
  return LoggedAnswer("[GetDouble]--", key, intValue, strValue, GetBridge()->GetDouble(key, intValue, strValue));
}

std::any Mgr::GetObject(const std::string& key, int32_t intValue, const std::string& strValue) {
  std::any result = GetBridge()->GetObject(key, intValue, strValue);
  SdkLog::Log("[GetObject]--", key, "--", intValue, "--", strValue, "=>",
              result.has_value() ? SdkText::Of(result) : std::string("null"));
  return result;
}

void Mgr::IOS_SetIsHideIdfaReward(std::function<bool()> func) { GetBridge()->IOS_SetIsHideIdfaReward(std::move(func)); }
void Mgr::IOS_SetIdfaRewardCallback(std::function<void(int32_t)> action) {
  GetBridge()->IOS_SetIdfaRewardCallback(std::move(action));
}
void Mgr::IOS_SetIDFACallback(std::function<void()> action) { GetBridge()->IOS_SetIDFACallback(std::move(action)); }
void Mgr::IOS_SetAddTipsCallback(std::function<void(const std::string&)> action) {
  GetBridge()->IOS_SetAddTipsCallback(std::move(action));
}
void Mgr::IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) {
  GetBridge()->IOS_SetAudioAction(std::move(audioPause), std::move(audioResume));
}

}  // namespace sdk::bridge
