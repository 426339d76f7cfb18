// The coin a boss leaves behind: tapped, it pays 1500 to 3399 money.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {

class GameWallet;

class PowerUp : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;

  void Pickup();

  int32_t moneyPickUp = 0;
  GameWallet* _wallet = nullptr;
  SoundCue _audioSource{"pickup"};

 private:
  bool _picked = false;
};

// A boost bar item whose use does nothing; while active its timer runs down and clears it.
class Boost : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Update() override;
  void UseBoost() {}

  engine::GameObject* progressDisplayImage = nullptr;
  float timerBoost = 0;
  bool isGold = false;
  float _tempTimer = 0;
  bool isActive = false;
};

}  // namespace battle
