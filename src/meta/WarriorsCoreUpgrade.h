// A warrior line's upgrade: its stats table (100 rows) and its warriors. This holds what the
// battle calls (stats restore, single heal, rampage); buying levels is the upgrade screen's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/SoundCue.h"
#include "battle/data/BattleData.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {
class WarriorAttack_1;
}

namespace meta {

class WarriorsCoreUpgrade : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;

  int32_t GetCurrentPrice() const { return 100 * currentLevel + 100; }
  // Every enabled warrior gets the current row's stats with this restore type.
  void CheckWarriors(int32_t type);
  // Revives the first dead warrior (equipment above 0) with a full restore.
  void HealSingleWarrior(int32_t check);
  void UseRampage(float cycle);
  void StopRampage() { CheckWarriors(0); }

  int32_t id = 0;
  int32_t currentLevel = 0;
  int32_t counter = 1;
  int32_t counterWarriorEnable = 1;
  int32_t cycleCounter = 0;
  std::vector<battle::WarriorLevelData> _warriorLevel;
  std::vector<battle::WarriorAttack_1*> _warriors;
  battle::SoundCue _clickAudios{"click"};
  // The line's shot sound, played by its shooters.
  battle::SoundCue shotSound{"shot"};

 private:
  const battle::WarriorLevelData& CurrentRow();
};

}  // namespace meta
