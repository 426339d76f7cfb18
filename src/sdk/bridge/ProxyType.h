// Gives each in-process proxy type its own shared test switches and A/B values
// (SetTestJson / GetTestJson), filled from the type's settings file on first use.
#pragma once

#include <utility>

#include "core/base/SystemState.h"
#include "sdk/bridge/InProcessProxy.h"

namespace sdk::bridge {

template <class Derived>
class ProxyType : public InProcessProxy {
 public:
  static void SetTestJson(nlohmann::json json) { State().testJson = std::move(json); }
  static nlohmann::json GetTestJson() { return State().testJson; }

 protected:
  explicit ProxyType(ProxySettings settings) : InProcessProxy(std::move(settings), State()) {}

  // Kept in the system state.
  struct Shared {
    ProxyTypeState state = ProxyTypeState::From(Derived::kSettingsPath);
  };
  static ProxyTypeState& State() { return Master::SystemState::Of<Shared>().state; }
};

}  // namespace sdk::bridge
