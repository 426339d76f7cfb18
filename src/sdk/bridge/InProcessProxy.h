// The common body of the in-process proxies: answers every call from fixed data,
// counts and simulates ads at once, and keeps the handler lists. The variants
// override only the few answers where they differ.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "sdk/IBridge.h"
#include "sdk/bridge/ActionLists.h"
#include "sdk/bridge/ProxySettings.h"
#include "sdk/bridge/ProxyTypeState.h"

namespace sdk::bridge {

class InProcessProxy : public IBridge {
 public:
  void On(const std::string& key, int32_t intValue, const std::string& strValue) override;
  void Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) override;
  bool Is(const std::string& key, int32_t intValue, const std::string& strValue) override;
  bool Jump(const std::string& key, const std::string& strValue, int32_t intValue) override;
  void Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
           const std::any& anyObject) override;
  int32_t GetInt(const std::string& key, int32_t intValue, const std::string& strValue) override;
  std::string GetString(const std::string& key, int32_t intValue, const std::string& strValue) override;
  int64_t GetLong(const std::string& key, int32_t intValue, const std::string& strValue) override;
  float GetFloat(const std::string& key, int32_t intValue, const std::string& strValue) override;
  double GetDouble(const std::string& key, int32_t intValue, const std::string& strValue) override;
  std::any GetObject(const std::string& key, int32_t intValue, const std::string& strValue) override;

  void addAction(const SdkAction::OnAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::OnAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::DoAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::DoAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::IsAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::IsAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::JumpAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::JumpAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::SetAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::SetAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::GetIntAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::GetIntAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::GetStringAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::GetStringAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::GetLongAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::GetLongAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::GetFloatAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::GetFloatAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::GetDoubleAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::GetDoubleAction& handler) override { _actions.Remove(handler); }
  void addAction(const SdkAction::GetObjectAction& handler) override { _actions.Add(handler); }
  void removeAction(const SdkAction::GetObjectAction& handler) override { _actions.Remove(handler); }

  void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
  void IOS_SetIdfaRewardCallback(std::function<void(int32_t)>) override {}
  void IOS_SetIDFACallback(std::function<void()>) override {}
  void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
  void IOS_SetAudioAction(std::function<void()>, std::function<void()>) override {}

  int32_t fullAdTimes() const { return _fullAdTimes; }
  int32_t rewardAdTimes() const { return _rewardAdTimes; }

 protected:
  InProcessProxy(ProxySettings settings, ProxyTypeState& typeState);

  // The answer of Is("ad_showOrLoadAd") after the ad has been counted and shown.
  virtual bool ShowOrLoadAdAnswer() const { return true; }
  virtual bool AllowGameFun() const;
  // A page jump; the in-process variants open nothing unless they say otherwise.
  virtual void OnJump(const std::string& /*key*/) {}

 private:
  // Each handler receives the whole sequence before the next handler gets any key.
  void RunSequence(std::initializer_list<const char*> keys, int32_t position);
  bool HoldsOne(const std::string& key) const;

  int32_t _fullAdTimes = 0;
  int32_t _rewardAdTimes = 0;
  // _onActions, _doActions, ... _getObjectActions.
  ActionLists _actions;
  ProxySettings _settings;
  ProxyTypeState& _type;
};

}  // namespace sdk::bridge
