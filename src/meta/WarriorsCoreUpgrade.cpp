#include "meta/WarriorsCoreUpgrade.h"

#include <string>

#include "battle/WarriorAttack_1.h"
#include "platform/engine/PlayerPrefs.h"

namespace meta {

using engine::PlayerPrefs;

void WarriorsCoreUpgrade::Awake() {
  currentLevel = PlayerPrefs::GetInt("currentLevel" + std::to_string(id));
  cycleCounter = PlayerPrefs::GetInt("cycleCounter" + std::to_string(id));
}

void WarriorsCoreUpgrade::Start() {
  const std::string suffix = std::to_string(id);
  if (PlayerPrefs::HasKey("counter" + suffix)) counter = PlayerPrefs::GetInt("counter" + suffix);
  if (PlayerPrefs::HasKey("counterWarriorEnable" + suffix)) {
    counterWarriorEnable = PlayerPrefs::GetInt("counterWarriorEnable" + suffix);
  }
  for (battle::WarriorAttack_1* warrior : _warriors) warrior->_parentAudioSource = &shotSound;
  CheckWarriors(1);
}

const battle::WarriorLevelData& WarriorsCoreUpgrade::CurrentRow() {
  if (currentLevel > 99) currentLevel = 99;
  return _warriorLevel[static_cast<size_t>(currentLevel)];
}

void WarriorsCoreUpgrade::CheckWarriors(int32_t type) {
  if (_warriorLevel.empty()) return;
  const battle::WarriorLevelData& row = CurrentRow();
  for (battle::WarriorAttack_1* warrior : _warriors) {
    if (warrior->warriorEnable > 0) warrior->CheckStats(row.Health, row.Attack, row.AttackTimer, type);
  }
}

void WarriorsCoreUpgrade::HealSingleWarrior(int32_t check) {
  if (check == 0 || _warriorLevel.empty()) return;
  const battle::WarriorLevelData& row = CurrentRow();
  for (battle::WarriorAttack_1* warrior : _warriors) {
    if (warrior->isdead && warrior->warriorLevel > 0) {
      warrior->CheckStats(row.Health, row.Attack, row.AttackTimer, 1);
      return;
    }
  }
}

void WarriorsCoreUpgrade::UseRampage(float cycle) {
  for (battle::WarriorAttack_1* warrior : _warriors) {
    if (warrior->warriorLevel > 0) warrior->Rampage(cycle);
  }
  _clickAudios.Play();
}

}  // namespace meta
