// Chooses and holds the one installed bridge, and writes a bridge-log line for
// every protocol call. The bridge is installed on first use and kept, in the
// system state, until that state ends.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/IBridge.h"

namespace sdk::bridge {

class Mgr {
 public:
  // The installed bridge; installs the fixed proxy (or, failing that, the empty proxy) first.
  static IBridge* GetBridge();
  static bool IsEmptyPackage();
  // Installs a bridge of the caller's choosing when none is installed yet (tests, other hosts).
  // Returns false and leaves the installed bridge alone otherwise.
  [[nodiscard]] static bool Install(std::unique_ptr<IBridge> bridge);

  static void On(const std::string& key, int32_t intValue, const std::string& strValue);
  static void Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue);
  static bool Is(const std::string& key, int32_t intValue, const std::string& strValue);
  static bool Jump(const std::string& key, const std::string& strValue, int32_t intValue);
  static void Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                  const std::any& anyObject);
  static int32_t GetInt(const std::string& key, int32_t intValue, const std::string& strValue);
  static std::string GetString(const std::string& key, int32_t intValue, const std::string& strValue);
  static int64_t GetLong(const std::string& key, int32_t intValue, const std::string& strValue);
  static float GetFloat(const std::string& key, int32_t intValue, const std::string& strValue);
  static double GetDouble(const std::string& key, int32_t intValue, const std::string& strValue);
  static std::any GetObject(const std::string& key, int32_t intValue, const std::string& strValue);

  // Handler lists and iOS setters go to the bridge unchanged, without a log line.
  template <class D>
  requires requires(IBridge& b, const D& d) { b.addAction(d); }
  static void addAction(const D& handler) { GetBridge()->addAction(handler); }
  template <class D>
  requires requires(IBridge& b, const D& d) { b.removeAction(d); }
  static void removeAction(const D& handler) { GetBridge()->removeAction(handler); }
  static void IOS_SetIsHideIdfaReward(std::function<bool()> func);
  static void IOS_SetIdfaRewardCallback(std::function<void(int32_t)> action);
  static void IOS_SetIDFACallback(std::function<void()> action);
  static void IOS_SetAddTipsCallback(std::function<void(const std::string&)> action);
  static void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume);

 private:
  static std::unique_ptr<IBridge>& Installed();
};

}  // namespace sdk::bridge
