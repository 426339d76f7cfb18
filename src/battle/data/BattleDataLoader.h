// Reads the battle's scene data from assets/battle/*.json. A missing or malformed field, a
// group naming an unknown enemy kind or a level with no waves ends the load with one message
// naming the file and the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/data/BattleData.h"

namespace battle {

struct BattleDataResult {
  std::optional<BattleData> data;
  std::string error;  // "battle/quests.json: quests[3].WavePrefabs: empty" when data is empty
  explicit operator bool() const { return data.has_value(); }
};

class BattleDataLoader {
 public:
  // The data files, relative to the assets folder.
  static constexpr std::string_view kFolder = "battle";

  // Reads every file through the engine's resources (the current Runtime's assets folder).
  static BattleDataResult Load();
  // Parses the five documents; used by both forms above and by tests.
  static BattleDataResult Parse(const std::string& field, const std::string& enemies, const std::string& quests,
                                const std::string& warriors, const std::string& shop);
};

}  // namespace battle
