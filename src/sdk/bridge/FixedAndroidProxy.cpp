#include "sdk/bridge/FixedAndroidProxy.h"

#include "platform/engine/Application.h"
#include "sdk/ParamConfigs.h"
#include "sdk/Sdk.h"
#include "sdk/SdkConst.h"

namespace sdk::bridge {

std::unique_ptr<FixedAndroidProxy> FixedAndroidProxy::Create() {
  return std::unique_ptr<FixedAndroidProxy>(new FixedAndroidProxy(ProxySettings::Load(kSettingsPath)));
}

void FixedAndroidProxy::OnJump(const std::string& key) {
  // The caller's address is not used: the pages are the configured ones.
  std::string* url = nullptr;
  if (key == SdkConst::PRIVACY_CENTER) url = &_privacyUrl;
  if (key == SdkConst::TERMS_USE) url = &_termsOfUsUrl;
  if (!url) return;
  if (url->empty()) LoadPageUrls();
  engine::Application::OpenURL(*url);
}

void FixedAndroidProxy::LoadPageUrls() {
  const Master::ParamConfigs configs = Master::ParamConfigs::FromText(Sdk::GetString(SdkConst::JSON_NAME, 0, ""));
  _privacyUrl = configs.privacy_url;
  _termsOfUsUrl = configs.trems_url;
}

}  // namespace sdk::bridge
