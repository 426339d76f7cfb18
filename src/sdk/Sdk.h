// The static SDK facade the game calls: the eleven protocol calls, handler
// registration, and named calls that fix the key and the argument layout.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/SdkLog.h"
#include "sdk/bridge/Mgr.h"

namespace sdk {

// The class has only static functions and holds no data beyond Version. Registration is an inline
// forward to bridge::Mgr, so a handler added here goes through the same call as the one SdkAb adds
// to Mgr directly.
class Sdk {
 public:
  static constexpr const char* Version = "SDK_18.1.0";

  // Start-up of the SDK layer; called once, first thing of the player start-up.
  static void OnGameInit();
  static void OnGameEnter();

  // The key picks the operation and the other arguments carry its data, so their meaning depends
  // on the key. In the Mgr calls of the same shapes, an A/B read puts the value's name in strValue
  // and 0 in intValue, while a track event puts 512 or 513 in intValue and JSON text in strValue.
  static void On(const std::string& key, int32_t intValue, const std::string& strValue);
  static void Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue);
  static bool Is(const std::string& key, int32_t intValue, const std::string& strValue);
  // The string comes before the integer here, the reverse of the other calls;
  // SdkAction::JumpAction has the same order.
  static bool Jump(const std::string& key, const std::string& strValue, int32_t intValue);
  static void Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                  const std::any& anyObject);
  // A plain return type cannot say "no answer" the way a handler's empty optional does, so a value
  // has to stand for it: SdkAb, for one, reads -1 from Mgr::GetInt as missing.
  static int32_t GetInt(const std::string& key, int32_t intValue, const std::string& strValue);
  static std::string GetString(const std::string& key, int32_t intValue, const std::string& strValue);
  static int64_t GetLong(const std::string& key, int32_t intValue, const std::string& strValue);
  static float GetFloat(const std::string& key, int32_t intValue, const std::string& strValue);
  static double GetDouble(const std::string& key, int32_t intValue, const std::string& strValue);
  static std::any GetObject(const std::string& key, int32_t intValue, const std::string& strValue);

  // True exactly when the installed bridge is the empty proxy.
  static bool IsEmptyPackage();

  // D keeps the exact type of the argument, and that type tells the handler shapes apart. Wrap a
  // function or lambda in a SdkAction type first, as SdkAb::Init does with OnAction.
  template <class D>
  static void addAction(const D& handler) {
    bridge::Mgr::addAction(handler);
  }
  template <class D>
  static void removeAction(const D& handler) {
    bridge::Mgr::removeAction(handler);
  }
  // Two std::function objects cannot be compared, so a callback given here cannot be found again
  // for removal as a Delegate can; the class has no matching remove call.
  static void IOS_SetIsHideIdfaReward(std::function<bool()> func);
  static void IOS_SetIdfaRewardCallback(std::function<void(int32_t)> action);
  static void IOS_SetIDFACallback(std::function<void()> action);
  static void IOS_SetAddTipsCallback(std::function<void(const std::string&)> action);
  // Both parameters have the same type, so swapped arguments still compile: pause goes first,
  // resume second.
  static void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume);

  // One bridge-log line, not forced.
  template <class T>
  static void Log(const T& message) {
    // The explicit false matters when T is bool. Log(true) here gives an unforced "UBridge:True";
    // passing the message alone would make it the force flag and print a bare "UBridge:".
    SdkLog::Log(false, message);
  }

  static int32_t GetNotchScreen();
  static std::string GetBuglyId();
  static bool IsUpdateUser();
  static bool IsSdkReady();
  static bool IsInstalled(const std::string& packageName);
  static bool HasAmazon();
  static bool LaunchApp(const std::string& packageName);
  static void Jump2Feedback(const std::string& eMai);
  static void Jump2SendEmail(const std::string& eMai);
  static bool Jump2PrivacyCenter(const std::string& url);
  static void Jump2TermsUse(const std::string& url);
  static void Jump2GpMark();
  static void Jump2Amazon();
  static std::string GetAppName();
  static std::string GetEmail();
  static std::string GetSysLanguageCode();
  static std::string GetSysCountryCode();
  // The country reported with the network time, not the device's.
  static std::string GetNetCountryCode();
  static void CopyTextToClipboard(const std::string& text);
  static std::string GetHost();
  // These config getters take no default, unlike GetAbStringValue and its siblings in SdkAb, so
  // the caller has to deal with a missing value itself.
  static std::string GetStringConfig(const std::string& key);
  static bool GetBoolConfig(const std::string& key);
  static int32_t GetIntConfig(const std::string& key);
  static double GetDoubleConfig(const std::string& key);
  static std::string GetHeader();
  static std::string GetGaId();
  static std::string GetProductId();
  static int32_t GetVersionCode();
  static std::string GetVersionName();
  static std::string GetPackageName();
  static bool IsNetworkOk();
  static std::string GetMediaSource();
  static std::string GetMediaSourceAdSet();
};

}  // namespace sdk
