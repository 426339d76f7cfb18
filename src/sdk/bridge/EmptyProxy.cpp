#include "sdk/bridge/EmptyProxy.h"

#include <exception>

namespace sdk::bridge {

std::unique_ptr<EmptyProxy> EmptyProxy::Create() {
  ProxySettings settings;
  try {
    settings = ProxySettings::Load(kSettingsPath);
  } catch (const std::exception&) {
    // The last resort must exist; it answers with empty values instead.
  }
  return std::unique_ptr<EmptyProxy>(new EmptyProxy(std::move(settings)));
}

}  // namespace sdk::bridge
