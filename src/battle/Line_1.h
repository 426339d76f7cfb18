// An older line object no code uses: its level is read, the rewarded step adds one without
// storing it, and its upgrade and heal do nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {

class GameWallet;
class WarriorAttack_1;

class Line_1 : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Awake() override;

  void AdsUpdateWarriors() { level += 1; }
  void Upgrade() {}
  void HealLine() {}

  int32_t id = 0;
  int32_t level = 0;
  WarriorAttack_1* _warriorAttack = nullptr;
  SoundCue _audioSource{"line"};
  GameWallet* _wallet = nullptr;
};

}  // namespace battle
