// One tower slot's tower: the kind built on it, shown through that kind's object; the healer
// and the gold mine act here, the other kinds through the objects they show.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace meta {
class WarriorsCoreUpgrade;
}

namespace battle {

class GameWallet;

class Tower : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kHealer = 0;
  static constexpr int32_t kGoldMine = 2;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void Update() override;

  void ActivateTower(int32_t id);
  void DeleteTower();

  int32_t activatorId = 0;
  engine::GameObject* pickUpParticle = nullptr;
  engine::Animator* _coinAddAnim = nullptr;
  std::vector<engine::GameObject*> towerSpells;
  std::vector<meta::WarriorsCoreUpgrade*> _warriorCoreUpgrades;
  GameWallet* _wallet = nullptr;
  bool isActive = false;
  float timer = 0;
  SoundCue _audioSource{"build"};
};

}  // namespace battle
