/*
 * Loads the two settings files on first use and keeps the result in the current system state. Load
 * reads each file through LoadFile, which applies the deployment values, then picks the fields
 * with Text and checks the two fixed lengths. A problem is logged and loading carries on, so
 * callers can receive empty or wrongly sized values.
 */
#include "account/AccountSettings.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "core/DeploymentValues.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace account {
namespace {

struct SettingsSlot {
  std::optional<AccountSettings> settings;
};

void LogProblem(const std::string& what) { engine::Debug::LogError("AccountSettings->" + what); }

// The parsed file with its development values replaced; an empty object when unusable.
nlohmann::json LoadFile(const char* path, const char* settingsName, std::initializer_list<const char*> deploymentKeys) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    LogProblem(std::string(path) + " is missing");
    return nlohmann::json::object();
  }
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // test handles together with valid JSON that is not an object.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    LogProblem(std::string(path) + " is not a JSON object");
    return nlohmann::json::object();
  }
  // The keys file is shared with the back end, which reads it as it stands: its deployment
  // values are named here rather than in the file.
  if (deploymentKeys.size() > 0)
    json[Master::DeploymentValues::kMarkerField] =
        std::vector<std::string>(deploymentKeys.begin(), deploymentKeys.end());
  // Must run before the fields are read, since Text copies values out of this object.
  Master::DeploymentValues::Apply(json, settingsName);
  return json;
}

// A missing or non-text field is logged and gives an empty string; a field that holds "" is
// returned without a log.
std::string Text(const nlohmann::json& json, const char* key, const char* path) {
  const auto it = json.find(key);
  if (it != json.end() && it->is_string()) return it->get<std::string>();
  LogProblem(std::string(path) + " has no text " + key);
  return {};
}

// Only logs: a 15-character key is reported but kept. Empty values are skipped, because Text has
// already logged a missing field.
void CheckLength(const std::string& value, size_t length, const char* name) {
  if (!value.empty() && value.size() != length) {
    LogProblem(std::string(name) + " must be " + std::to_string(length) + " characters");
  }
}

AccountSettings Load() {
  const auto main = LoadFile(AccountSettings::kPath, "account", {});
  const auto keys =
      LoadFile(AccountSettings::kKeysPath, "account_keys", {"aes_key", "response_iv", "sign_key", "public_key_xml"});
  AccountSettings settings;
  settings.aesKey = Text(keys, "aes_key", AccountSettings::kKeysPath);
  settings.responseIv = Text(keys, "response_iv", AccountSettings::kKeysPath);
  settings.signKey = Text(keys, "sign_key", AccountSettings::kKeysPath);
  settings.publicKeyXml = Text(keys, "public_key_xml", AccountSettings::kKeysPath);
  // The header name is optional, so a missing, non-text or empty value silently keeps the default.
  if (const auto it = main.find("tokenHeader");
      it != main.end() && it->is_string() && !it->get<std::string>().empty()) {
    settings.tokenHeader = it->get<std::string>();
  }
  CheckLength(settings.aesKey, 16, "aesKey");
  CheckLength(settings.responseIv, 16, "responseIv");
  return settings;
}

}  // namespace

const AccountSettings& AccountSettings::Get() {
  auto& slot = Master::SystemState::Of<SettingsSlot>();
  // The result is cached even when loading had problems, so the files are not read again in this
  // state. Calling Set before the first Get skips the load entirely.
  if (!slot.settings) slot.settings = Load();
  return *slot.settings;
}

void AccountSettings::Set(AccountSettings settings) {
  Master::SystemState::Of<SettingsSlot>().settings = std::move(settings);
}

}  // namespace account
