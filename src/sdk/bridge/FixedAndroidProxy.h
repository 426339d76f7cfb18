// The bridge installed in this system: answers every call from the fixed
// settings in settings/sdk_fixed_proxy.json and opens the privacy and terms
// pages of the app configuration document itself.
#pragma once

#include <memory>
#include <string>

#include "sdk/bridge/ProxyType.h"

namespace sdk::bridge {

class FixedAndroidProxy final : public ProxyType<FixedAndroidProxy> {
 public:
  static constexpr const char* kSettingsPath = "settings/sdk_fixed_proxy.json";

  // Throws when its settings cannot be read.
  static std::unique_ptr<FixedAndroidProxy> Create();

 protected:
  void OnJump(const std::string& key) override;

 private:
  explicit FixedAndroidProxy(ProxySettings settings) : ProxyType(std::move(settings)) {}
  // Both addresses come from the configuration document, asked through the facade.
  void LoadPageUrls();

  std::string _privacyUrl;
  std::string _termsOfUsUrl;
};

}  // namespace sdk::bridge
