// A minimal game-core configuration: the version triple plus two tuning values.
// Shows how a game's configuration type plugs into SGameCoreAbManager.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

#include "core/remote/ISGameCoreVersion.h"

namespace Master {

class SampleCoreConfig : public ISGameCoreVersion {
 public:
  SampleCoreConfig() = default;
  SampleCoreConfig(int32_t version_, int32_t subVersion_, int32_t minSubVersion_)
      : version(version_), subVersion(subVersion_), minSubVersion(minSubVersion_) {}

  int32_t GetVersion() const override { return version; }
  int32_t GetSubVersion() const override { return subVersion; }
  int32_t GetMinSubVersion() const override { return minSubVersion; }

  int32_t version = 0;
  int32_t subVersion = 0;
  int32_t minSubVersion = 0;
  int32_t startGold = 0;
  float enemyHpScale = 1.0f;
};

// Missing fields keep their defaults; a non-object or a field of the wrong type throws
// nlohmann's type_error.
void to_json(nlohmann::json& json, const SampleCoreConfig& config);
void from_json(const nlohmann::json& json, SampleCoreConfig& config);

}  // namespace Master
