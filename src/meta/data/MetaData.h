// The meta game's tables, read from assets/meta/*.json at run time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace meta {

// One timed research upgrade: the bonus it raises and its per-level tables (same length).
struct ResearchData {
  int32_t Id = 0;
  std::string bonus;
  std::vector<float> TimeResearch;
  std::vector<int32_t> Price;
  std::vector<int32_t> gemPrice;
};

struct MetaData {
  std::vector<ResearchData> research;
  // The catapult label per research level.
  std::vector<int32_t> catapultAttack;
  // Length of each boost in seconds: 0 speed, 1 money.
  std::vector<float> generalSpellTimers;

  const ResearchData* FindResearch(const std::string& bonus) const;
};

struct MetaDataResult {
  std::optional<MetaData> data;
  std::string error;  // "meta/research.json: research[2].Price: 59 entries, want 60"
  explicit operator bool() const { return data.has_value(); }
};

class MetaDataLoader {
 public:
  static constexpr int32_t kLevels = 60;
  // The bonus names a research row may raise.
  static const std::vector<std::string>& Bonuses();

  // Reads assets/meta/research.json and boosts.json through the engine's resources.
  static MetaDataResult Load();
  static MetaDataResult Parse(const std::string& research, const std::string& boosts);
};

}  // namespace meta
