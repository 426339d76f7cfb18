// The random-spell wheel: fills with kills and, at 250, spins for 3 seconds and grants the
// spell of the entry it stops on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace battle {

class GameWallet;
class SpellsWrapper;

class RandomSpell : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kKills = 250;
  static constexpr size_t kRestingImage = 7;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void Update() override;

  // One kill.
  void RandomSpellProgess();
  void OpenPopup();
  void ClosePopup();
  // Spins now (charges 1 money).
  void AdsUpdateSpell();
  // Buys a spin for 500 money.
  void AdsUseRandomSpell();

  engine::Animator* randomSpellPopup = nullptr;
  engine::GameObject* adsImage = nullptr;
  engine::Image* progress = nullptr;
  std::vector<engine::GameObject*> spellImages;
  std::vector<int32_t> spellID;
  SpellsWrapper* spellsWrapper = nullptr;
  int32_t progressCounter = 0;
  bool isActive = false;
  int32_t _randomSpell = 0;
  float _spinTimer = 0;
  engine::GameObject* _maxReward = nullptr;
  GameWallet* _wallet = nullptr;

 private:
  engine::Routine Activation();
  void ShowImage(size_t index);
};

}  // namespace battle
