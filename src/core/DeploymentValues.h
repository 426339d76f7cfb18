// Settings values the repo ships for development only (service keys, app ids, the bundle-name
// key). A settings file marks them in its "devValues" list; a deployment replaces them without a
// rebuild, per key from the environment (BRINDLEKEEP_SECRET_<key>) or from a JSON overlay file
// named by BRINDLEKEEP_SECRETS: {"<settings name>": {"<key>": "<value>", ...}, ...}.
// The environment wins over the overlay, the overlay over the file.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Master {

class DeploymentValues {
 public:
  static constexpr const char* kOverlayVariable = "BRINDLEKEEP_SECRETS";
  static constexpr const char* kKeyVariablePrefix = "BRINDLEKEEP_SECRET_";
  static constexpr const char* kMarkerField = "devValues";

  // Reads one environment variable; tests pass their own.
  using Lookup = std::function<std::optional<std::string>(const std::string& name)>;
  static std::optional<std::string> Environment(const std::string& name);

  // Replaces the marked values of `settings`, the parsed file named `settingsName` ("master_const"),
  // and returns the marked keys that still hold the file's development value. Bad overlays and
  // replacements of unmarked keys are refused with an error line; no value is ever logged.
  static std::vector<std::string> Apply(nlohmann::json& settings, std::string_view settingsName,
                                        const Lookup& env = Environment);

  // For the program's start (tests call it only to test it): reads each settings file that holds
  // development values and logs one warning per file still using them. Returns how many files warned.
  static int WarnAtStart(const Lookup& env = Environment);
};

}  // namespace Master
