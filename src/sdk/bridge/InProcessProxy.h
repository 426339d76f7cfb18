// The common body of the in-process proxies: answers every call from fixed data,
// counts and simulates ads at once, and keeps the handler lists. The variants
// override only the few answers where they differ.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "sdk/bridge/ActionListBridge.h"
#include "sdk/bridge/ProxySettings.h"
#include "sdk/bridge/ProxyTypeState.h"

namespace sdk::bridge {

class InProcessProxy : public ActionListBridge {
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

  int32_t fullAdTimes() const { return _fullAdTimes; }
  int32_t rewardAdTimes() const { return _rewardAdTimes; }

 protected:
  InProcessProxy(ProxySettings settings, ProxyTypeState& typeState);

  // The answer of Is("ad_showOrLoadAd") after the ad has been counted and shown.
  virtual bool ShowOrLoadAdAnswer() const { return true; }
  virtual bool AllowGameFun() const;
  // A page jump; the in-process variants open nothing unless they say otherwise.
  virtual void OnJump(const std::string& /*key*/) {}
  ActionLists& actionLists() override { return _actions; }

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
