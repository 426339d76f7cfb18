#include "sdk/bridge/DefaultProxy.h"

namespace sdk::bridge {

std::unique_ptr<DefaultProxy> DefaultProxy::Create() {
  return std::unique_ptr<DefaultProxy>(new DefaultProxy(ProxySettings::Load(kSettingsPath)));
}

}  // namespace sdk::bridge
