// The fixed data one in-process proxy answers from, read from a settings file
// under assets/ ("extends" names a base file whose values the file patches).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk::bridge {

struct ProxySettings {
  nlohmann::ordered_json testConfig = nlohmann::ordered_json::object();
  nlohmann::json testJson = nlohmann::json::object();
  std::string appName;
  std::string email;
  std::string host;
  std::string gaId;
  // Documents as single-line JSON text; empty when the proxy serves none.
  std::string header;
  std::string configJson;

  // Throws std::runtime_error when the file is missing, does not parse or has a field of the wrong type.
  static ProxySettings Load(std::string_view path);
};

}  // namespace sdk::bridge
