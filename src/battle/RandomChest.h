// Treasure chests: the first 10 seconds after the run starts, then every 50 to 119 seconds,
// at a random chest point. Tapped, a chest opens the window that trades 50 gems for its gold.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine
namespace meta {
class MAXReward;
}

namespace battle {

class GameWallet;

class RandomChest : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;

  void StartChestTimer();
  void OpenChestWindow();
  void Close();
  // 50 gems for the chest's gold; only with more than 50 gems.
  void AdsGetGold();
  // "<color=#ffdc30>+" gold " gold</color>".
  void RefreshText();

  engine::GameObject* chestPrefab = nullptr;
  std::vector<engine::Transform*> chestPoints;
  engine::ParticleSystem* particleGold = nullptr;
  engine::Text* _displayMoneyText = nullptr;
  engine::Animator* ChestWindowUI = nullptr;
  meta::MAXReward* _maxReward = nullptr;
  float _timer = 10;
  GameWallet* _wallet = nullptr;

 private:
  engine::Routine ChestRoutine(float wait);
};

// On the chest: a pointer press opens the window and removes the chest.
class ChestPickUp : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void OnMouseDown() override { PickUp(); }

  void PickUp();

  engine::ParticleSystem* PickUpCHestParticle = nullptr;
  RandomChest* randomChest = nullptr;

 private:
  bool _opened = false;
};

}  // namespace battle
