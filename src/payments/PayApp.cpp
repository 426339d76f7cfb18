/*
 * Defines the pay app instances and their lookup by name. Instances and map are both expanded from
 * BK_PAY_APPS, so an app added to that list needs no change here.
 */
#include "payments/PayApp.h"

#include <array>

namespace currency {

// X(DANA, TEL) becomes const PayApp PayApp::DANA{"DANA", PayApp::TEL}.
#define BK_DEFINE_PAY_APP(name, type) const PayApp PayApp::name{#name, PayApp::type};
BK_PAY_APPS(BK_DEFINE_PAY_APP)
#undef BK_DEFINE_PAY_APP

PayApp::PayApp(std::string name, int32_t inputType) : Name(std::move(name)), InputType(inputType) {}

std::string PayApp::GetLogoUrl(const std::string& name) { return "ui://SRedeemUI/logo_" + name; }

std::string PayApp::GetIconUrl(const std::string& name) { return "ui://SRedeemUI/icon_" + name; }

const std::unordered_map<std::string, const PayApp*>& PayApp::PayAppMap() {
  // Built once and never freed. The names are read while building, so the first call must come
  // after the static instances have been constructed.
  static const auto* map = [] {
#define BK_PAY_APP_ADDRESS(name, type) &PayApp::name,
    const std::array all{BK_PAY_APPS(BK_PAY_APP_ADDRESS)};
#undef BK_PAY_APP_ADDRESS
    auto* built = new std::unordered_map<std::string, const PayApp*>();
    built->reserve(64);
    for (const PayApp* app : all) built->emplace(app->Name, app);
    return built;
  }();
  return *map;
}

const PayApp* PayApp::NameToPayApp(const std::string& name) {
  const auto& map = PayAppMap();
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

std::string PayApp::ToString() const { return Name + "," + std::to_string(InputType); }

}  // namespace currency
