// The fallback bridge when the fixed proxy cannot be created: the same answers,
// but no configuration, header, host or ad id, no game features, and
// Is("ad_showOrLoadAd") reports false. Its creation never fails.
#pragma once

#include <memory>

#include "sdk/bridge/ProxyType.h"

namespace sdk::bridge {

class EmptyProxy final : public ProxyType<EmptyProxy> {
 public:
  static constexpr const char* kSettingsPath = "settings/sdk_empty_proxy.json";

  // Unreadable settings leave every fixed value empty.
  static std::unique_ptr<EmptyProxy> Create();

 protected:
  bool ShowOrLoadAdAnswer() const override { return false; }
  bool AllowGameFun() const override { return false; }

 private:
  explicit EmptyProxy(ProxySettings settings) : ProxyType(std::move(settings)) {}
};

}  // namespace sdk::bridge
