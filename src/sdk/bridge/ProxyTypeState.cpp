#include "sdk/bridge/ProxyTypeState.h"

#include <exception>

#include "sdk/bridge/ProxySettings.h"

namespace sdk::bridge {

ProxyTypeState ProxyTypeState::From(std::string_view settingsPath) {
  try {
    ProxySettings settings = ProxySettings::Load(settingsPath);
    return ProxyTypeState{std::move(settings.testConfig), std::move(settings.testJson)};
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace sdk::bridge
