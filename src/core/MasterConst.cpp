/*
 * Loads the customer-support values from the settings asset and serves them through static
 * getters. The first getter call parses the asset, lets DeploymentValues replace marked values and
 * copies three texts out; later calls return the kept copies. A failed load is kept as well, so
 * its empty texts stay for the life of that system state.
 */
#include "core/MasterConst.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "core/DeploymentValues.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Configure::Master {
namespace {

struct SupportSettings {
  std::string key;
  std::string domain;
  std::string appId;
};

// Read from the assets of the first Runtime that asks, then kept in the system state.
struct LoadedSupportSettings {
  // The member initializer runs the load, so creating this object in the system state is what
  // reads the asset.
  SupportSettings settings = Load();
  static SupportSettings Load();
};

std::string Read(const nlohmann::json& json, const char* name) {
  if (json.contains(name) && json[name].is_string()) return json[name].get<std::string>();
  engine::Debug::LogError(std::string("MasterConst->") + MasterConst::SettingsAsset + " has no text " + name);
  return {};
}

SupportSettings LoadedSupportSettings::Load() {
  SupportSettings loaded;
  const auto text = engine::Resources::LoadText(MasterConst::SettingsAsset);
  if (!text) {
    engine::Debug::LogError(std::string("MasterConst->") + MasterConst::SettingsAsset + " is missing");
    return loaded;
  }
  try {
    nlohmann::json json = nlohmann::json::parse(*text);
    ::Master::DeploymentValues::Apply(json, "master_const");
    // The reads come after Apply, so the copies hold the deployed values rather than the file's.
    loaded.key = Read(json, "AI_HELPER_KEY");
    loaded.domain = Read(json, "AI_HELPER_DOMAIN");
    loaded.appId = Read(json, "AI_HELPER_APP_ID");
  } catch (const std::exception& e) {
    // An exception from parsing or Apply arrives before the first read, so all three texts stay
    // empty.
    engine::Debug::LogError(std::string("MasterConst->") + MasterConst::SettingsAsset + " does not parse, " + e.what());
  }
  return loaded;
}

const SupportSettings& Settings() { return ::Master::SystemState::Of<LoadedSupportSettings>().settings; }

}  // namespace

const std::string& MasterConst::AI_HELPER_KEY() { return Settings().key; }
const std::string& MasterConst::AI_HELPER_DOMAIN() { return Settings().domain; }
const std::string& MasterConst::AI_HELPER_APP_ID() { return Settings().appId; }

}  // namespace Configure::Master
