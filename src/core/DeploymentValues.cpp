/*
 * Replaces the settings keys listed under a marker field with values supplied from outside, and
 * reports which still hold what was shipped. Apply edits the JSON in place: it collects the marked
 * keys, loads the overlay section for that file, then takes for each key the environment variable
 * first and the overlay second. WarnAtStart runs Apply on freshly parsed copies of two settings
 * files just to log the keys left over.
 */
#include "core/DeploymentValues.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/MasterConst.h"
#include "core/assets/ContentPipelineSettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Master {
namespace {

void LogError(std::string_view settingsName, const std::string& what) {
  engine::Debug::LogError("DeploymentValues->" + std::string(settingsName) + ": " + what);
}

// The overlay's object for this settings file; null when there is none or it cannot be used.
nlohmann::json OverlayFor(std::string_view settingsName, const DeploymentValues::Lookup& env) {
  const auto path = env(DeploymentValues::kOverlayVariable);
  // An empty variable counts as unset here, whereas an empty key variable in Apply is still a
  // replacement.
  if (!path || path->empty()) return nullptr;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    LogError(settingsName,
             std::string(DeploymentValues::kOverlayVariable) + " names a file that cannot be read: " + *path);
    return nullptr;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions switched off, bad text gives a discarded value, which the next test catches.
  const auto overlay = nlohmann::json::parse(text, nullptr, false);
  if (overlay.is_discarded() || !overlay.is_object()) {
    LogError(settingsName, "the overlay " + *path + " is not a JSON object");
    return nullptr;
  }
  const auto section = overlay.find(std::string(settingsName));
  // An overlay need not cover each settings file, so an absent section is no error.
  if (section == overlay.end()) return nullptr;
  if (!section->is_object()) {
    LogError(settingsName, "the overlay's \"" + std::string(settingsName) + "\" is not an object");
    return nullptr;
  }
  return *section;
}

std::vector<std::string> MarkedKeys(const nlohmann::json& settings, std::string_view settingsName) {
  std::vector<std::string> keys;
  const auto marker = settings.find(DeploymentValues::kMarkerField);
  if (marker == settings.end()) return keys;
  if (!marker->is_array()) {
    LogError(settingsName, std::string(DeploymentValues::kMarkerField) + " must be a list of key names");
    return keys;
  }
  for (const auto& key : *marker) {
    // Entries that are not strings are passed over without a message.
    if (key.is_string()) keys.push_back(key.get<std::string>());
  }
  return keys;
}

}  // namespace

std::optional<std::string> DeploymentValues::Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::vector<std::string> DeploymentValues::Apply(nlohmann::json& settings, std::string_view settingsName,
                                                 const Lookup& env) {
  // Text that failed to parse arrives from WarnAtStart as a discarded value and ends here.
  if (!settings.is_object()) return {};
  const std::vector<std::string> marked = MarkedKeys(settings, settingsName);
  const nlohmann::json overlay = OverlayFor(settingsName, env);
  if (overlay.is_object()) {
    // This pass only logs; the replacing loop below walks the marked keys, so anything else in the
    // overlay has no effect.
    for (const auto& [key, value] : overlay.items()) {
      if (std::find(marked.begin(), marked.end(), key) == marked.end()) {
        LogError(settingsName, "the overlay replaces \"" + key + "\", which is not a development value; ignored");
      } else if (!value.is_string()) {
        LogError(settingsName, "the overlay's \"" + key + "\" is not text; ignored");
      }
    }
  }
  std::vector<std::string> stillDevelopment;
  for (const std::string& key : marked) {
    // Copied before the change, as the comparison below needs it. If the key is absent and nothing
    // replaces it, it is left out of the returned list.
    const nlohmann::json original = settings.contains(key) ? settings[key] : nlohmann::json();
    if (auto fromEnv = env(kKeyVariablePrefix + key)) {
      settings[key] = *fromEnv;
    } else if (overlay.is_object() && overlay.contains(key) && overlay[key].is_string()) {
      settings[key] = overlay[key];
    }
    // A "replacement" that repeats the shipped value still is the shipped value.
    if (settings.contains(key) && settings[key] == original) stillDevelopment.push_back(key);
  }
  return stillDevelopment;
}

int DeploymentValues::WarnAtStart(const Lookup& env) {
  const std::string_view files[] = {Configure::Master::MasterConst::SettingsAsset, ContentPipelineSettings::kPath};
  int warned = 0;
  for (std::string_view file : files) {
    const auto text = engine::Resources::LoadText(file);
    if (!text) continue;  // the loader reports a missing file when it is needed
    auto settings = nlohmann::json::parse(*text, nullptr, false);
    // Keeps what follows the last slash; with no slash rfind gives npos, and npos + 1 wraps to 0,
    // so the whole name stays.
    const std::string name(file.substr(file.rfind('/') + 1));
    // The edited settings are dropped at the end of this pass; only the list of keys matters here.
    const auto keys = Apply(settings, name, env);
    if (keys.empty()) continue;
    std::string list;
    for (const auto& key : keys) list += (list.empty() ? "" : ", ") + key;
    engine::Debug::LogWarning("DeploymentValues->" + std::string(file) + " uses development values for " + list +
                              "; replace them through " + kOverlayVariable + " or " + kKeyVariablePrefix + "<key>");
    ++warned;
  }
  return warned;
}

}  // namespace Master
