// An in-process variant with logging and test mode on and its own documents
// (settings/sdk_default_proxy.json); recognised at start-up, installed by no path.
#pragma once

#include <memory>

#include "sdk/bridge/ProxyType.h"

namespace sdk::bridge {

class DefaultProxy final : public ProxyType<DefaultProxy> {
 public:
  static constexpr const char* kSettingsPath = "settings/sdk_default_proxy.json";

  // Throws when its settings cannot be read.
  static std::unique_ptr<DefaultProxy> Create();

 private:
  explicit DefaultProxy(ProxySettings settings) : ProxyType(std::move(settings)) {}
};

}  // namespace sdk::bridge
