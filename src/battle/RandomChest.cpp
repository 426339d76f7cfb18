/*
 * Spawns treasure chests on a repeating timer and handles the window a chest opens. Start wires
 * the chest prefab, StartChestTimer launches the endless spawn loop, and a press on a spawned
 * chest leads back through ChestPickUp to the window, where gems can be traded for the reward.
 */
#include "battle/RandomChest.h"

#include <string>

#include "battle/GameWallet.h"
#include "meta/MAXReward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/ui/Text.h"

namespace battle {

void RandomChest::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
  if (_maxReward == nullptr) _maxReward = engine::FindObjectOfType<meta::MAXReward>();
  if (chestPrefab != nullptr) {
    // The links are set on the prefab itself, so Start must run before the first chest is
    // instantiated from it.
    if (ChestPickUp* pickUp = chestPrefab->GetComponentInChildren<ChestPickUp>(true)) {
      pickUp->PickUpCHestParticle = particleGold;
      pickUp->randomChest = this;
    }
  }
}

// The loop never ends by itself, so a second call would add a second stream of chests.
void RandomChest::StartChestTimer() { StartCoroutine(ChestRoutine(_timer)); }

engine::Routine RandomChest::ChestRoutine(float wait) {
  for (;;) {
    co_await engine::WaitForSeconds{wait};
    RefreshText();
    if (chestPrefab != nullptr && !chestPoints.empty()) {
      // The upper bound is exclusive: with 4 points the index is 0 to 3.
      const auto point = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(chestPoints.size())));
      engine::GameObject* chest = engine::Instantiate(*chestPrefab);
      chest->transform()->position(chestPoints[point]->position());
      chest->transform()->localEulerAngles({0, -180, 0});
      // Activated after it is placed, so the chest does not show up at the prefab's position
      // first.
      chest->SetActive(true);
    }
    _timer = static_cast<float>(engine::Random::Range(50, 120));
    wait = _timer;
  }
}

void RandomChest::RefreshText() {
  if (_displayMoneyText == nullptr) return;
  const int32_t gold = _maxReward != nullptr ? _maxReward->RandomChestOfGold : 0;
  _displayMoneyText->text("<color=#ffdc30>+" + std::to_string(gold) + " gold</color>");
}

void RandomChest::OpenChestWindow() {
  RefreshText();
  if (ChestWindowUI != nullptr) ChestWindowUI->SetTrigger("show");
}

void RandomChest::Close() {
  if (ChestWindowUI != nullptr) ChestWindowUI->SetTrigger("hide");
}

void RandomChest::AdsGetGold() {
  // Exactly 50 gems is refused; 51 passes and leaves 1.
  if (_wallet == nullptr || _wallet->GetGems() <= 50) return;
  _wallet->SetGems(-50);
  if (_maxReward != nullptr) _maxReward->AdsGetReward(32);
  Close();
}

void ChestPickUp::PickUp() {
  // Guards against a second press before the chest is gone.
  if (_opened) return;
  _opened = true;
  if (randomChest != nullptr) randomChest->OpenChestWindow();
  if (auto* collider = GetComponent<engine::Collider>()) collider->enabled(false);
  if (PickUpCHestParticle != nullptr) {
    // One particle system serves all chests, so it is moved to this chest before it plays.
    PickUpCHestParticle->transform()->position(transform()->position());
    PickUpCHestParticle->Play(false);
  }
  engine::Destroy(gameObject());
}

}  // namespace battle
