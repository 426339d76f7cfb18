// The half of IBridge every bridge shares: the addAction/removeAction pairs go
// to the bridge's one ActionLists, and the iOS-only setters are accepted and ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/IBridge.h"
#include "sdk/bridge/ActionLists.h"

namespace sdk::bridge {

class ActionListBridge : public IBridge {
 public:
  void addAction(const SdkAction::OnAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::OnAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::DoAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::DoAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::IsAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::IsAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::JumpAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::JumpAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::SetAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::SetAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::GetIntAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::GetIntAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::GetStringAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::GetStringAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::GetLongAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::GetLongAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::GetFloatAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::GetFloatAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::GetDoubleAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::GetDoubleAction& handler) override { actionLists().Remove(handler); }
  void addAction(const SdkAction::GetObjectAction& handler) override { actionLists().Add(handler); }
  void removeAction(const SdkAction::GetObjectAction& handler) override { actionLists().Remove(handler); }

  void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
  void IOS_SetIdfaRewardCallback(std::function<void(int32_t)>) override {}
  void IOS_SetIDFACallback(std::function<void()>) override {}
  void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
  void IOS_SetAudioAction(std::function<void()>, std::function<void()>) override {}

 protected:
  virtual ActionLists& actionLists() = 0;
};

}  // namespace sdk::bridge
