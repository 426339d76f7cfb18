// The one bridge to the native service SDK: eleven string-keyed calls, the
// handler lists for news coming back, and the iOS-only setters (ignored here).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/SdkAction.h"

namespace sdk {

// An abstract interface in which a string key selects the feature and a few plain arguments go
// with it, so a new feature needs a new key and not a new method. Implementations are reached
// through bridge::Mgr, and Sdk wraps the common keys in named methods.
class IBridge {
 public:
  // Virtual, so an implementation can be deleted through an IBridge pointer.
  virtual ~IBridge() = default;

  // Reports an event and returns nothing; Sdk::OnGameEnter, for one, sends its key with 0 and an
  // empty string.
  virtual void On(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
  virtual void Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) = 0;
  // A yes or no question. The string can narrow it down, as the package name does in
  // Sdk::IsInstalled.
  virtual bool Is(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
  // The string comes before the integer in this shape.
  virtual bool Jump(const std::string& key, const std::string& strValue, int32_t intValue) = 0;
  // The std::any takes a payload that fits none of the plain arguments. Callers without one pass
  // an empty any, as Sdk::CopyTextToClipboard does while its text travels in strValue.
  virtual void Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                   const std::any& anyObject) = 0;
  // C++ cannot overload on the return type alone, hence one getter name per type. For
  // configuration values the key names the kind of lookup and strValue the entry wanted.
  virtual int32_t GetInt(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
  virtual std::string GetString(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
  virtual int64_t GetLong(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
  virtual float GetFloat(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
  virtual double GetDouble(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
  // An empty std::any is the null object.
  virtual std::any GetObject(const std::string& key, int32_t intValue, const std::string& strValue) = 0;

  // The SdkAction type of the handler picks the overload, here and in the pairs below, so a
  // handler has to be removed as the same type it was added with.
  virtual void addAction(const SdkAction::OnAction& handler) = 0;
  virtual void removeAction(const SdkAction::OnAction& handler) = 0;
  virtual void addAction(const SdkAction::DoAction& handler) = 0;
  virtual void removeAction(const SdkAction::DoAction& handler) = 0;
  virtual void addAction(const SdkAction::IsAction& handler) = 0;
  virtual void removeAction(const SdkAction::IsAction& handler) = 0;
  virtual void addAction(const SdkAction::JumpAction& handler) = 0;
  virtual void removeAction(const SdkAction::JumpAction& handler) = 0;
  virtual void addAction(const SdkAction::SetAction& handler) = 0;
  virtual void removeAction(const SdkAction::SetAction& handler) = 0;
  virtual void addAction(const SdkAction::GetIntAction& handler) = 0;
  virtual void removeAction(const SdkAction::GetIntAction& handler) = 0;
  virtual void addAction(const SdkAction::GetStringAction& handler) = 0;
  virtual void removeAction(const SdkAction::GetStringAction& handler) = 0;
  virtual void addAction(const SdkAction::GetLongAction& handler) = 0;
  virtual void removeAction(const SdkAction::GetLongAction& handler) = 0;
  virtual void addAction(const SdkAction::GetFloatAction& handler) = 0;
  virtual void removeAction(const SdkAction::GetFloatAction& handler) = 0;
  virtual void addAction(const SdkAction::GetDoubleAction& handler) = 0;
  virtual void removeAction(const SdkAction::GetDoubleAction& handler) = 0;
  virtual void addAction(const SdkAction::GetObjectAction& handler) = 0;
  virtual void removeAction(const SdkAction::GetObjectAction& handler) = 0;

  // This callback returns a value: the bridge asks the game through it, while the callbacks below
  // only tell the game something.
  virtual void IOS_SetIsHideIdfaReward(std::function<bool()> func) = 0;
  virtual void IOS_SetIdfaRewardCallback(std::function<void(int32_t)> action) = 0;
  virtual void IOS_SetIDFACallback(std::function<void()> action) = 0;
  virtual void IOS_SetAddTipsCallback(std::function<void(const std::string&)> action) = 0;
  virtual void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) = 0;
};

}  // namespace sdk
