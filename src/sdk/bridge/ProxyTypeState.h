// What every proxy of one type shares: its test switches and A/B values,
// filled from the type's settings on first use and replaceable by tests.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk::bridge {

struct ProxyTypeState {
  nlohmann::ordered_json testConfig = nlohmann::ordered_json::object();
  nlohmann::json testJson = nlohmann::json::object();

  // The initial values of the settings file; empty objects when it cannot be read.
  static ProxyTypeState From(std::string_view settingsPath);
};

}  // namespace sdk::bridge
