/*
 * Converts SampleCoreConfig to and from JSON through the free functions nlohmann finds by
 * argument-dependent lookup, which is what lets SJsonMeta call get<T>() on it.
 */
#include "core/remote/SampleCoreConfig.h"

#include <nlohmann/json.hpp>

namespace Master {

void to_json(nlohmann::json& json, const SampleCoreConfig& config) {
  json = nlohmann::json{{"version", config.version},
                        {"subVersion", config.subVersion},
                        {"minSubVersion", config.minSubVersion},
                        {"startGold", config.startGold},
                        {"enemyHpScale", config.enemyHpScale}};
}

void from_json(const nlohmann::json& json, SampleCoreConfig& config) {
  // The fallbacks repeat the member initialisers by hand, so a default has to be changed in both
  // places.
  config.version = json.value("version", 0);
  config.subVersion = json.value("subVersion", 0);
  config.minSubVersion = json.value("minSubVersion", 0);
  config.startGold = json.value("startGold", 0);
  config.enemyHpScale = json.value("enemyHpScale", 1.0f);
}

}  // namespace Master
