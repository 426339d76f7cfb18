/*
 * Switches one slot between empty and built, and runs the two tower kinds that act on a timer.
 * ActivateTower shows the object of the chosen kind and sets isActive; DeleteTower hides them all
 * and clears it.
 */
#include "battle/Tower.h"

#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"

namespace battle {

void Tower::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
}

void Tower::ActivateTower(int32_t id) {
  _audioSource.Play();
  activatorId = id;
  // A negative id becomes a huge size_t and fails this test too.
  if (static_cast<size_t>(id) < towerSpells.size() && towerSpells[static_cast<size_t>(id)] != nullptr) {
    towerSpells[static_cast<size_t>(id)]->SetActive(true);
  }
  isActive = true;
  if (pickUpParticle != nullptr) pickUpParticle->SetActive(false);
}

void Tower::DeleteTower() {
  // 0 is also the healer's id, so isActive, not activatorId, tells whether a tower stands here.
  activatorId = 0;
  if (pickUpParticle != nullptr) pickUpParticle->SetActive(true);
  for (engine::GameObject* spell : towerSpells) {
    if (spell != nullptr) spell->SetActive(false);
  }
  isActive = false;
}

void Tower::Update() {
  if (!isActive) return;
  if (activatorId == kGoldMine) {
    // The timer starts at 0, so the first payout comes at once and the next after about 5 seconds.
    // While the castle is dead the timer runs on below zero.
    if (timer <= 0 && !MainBuild::Isdead()) {
      if (_wallet != nullptr) _wallet->SetMoney(20);
      if (_coinAddAnim != nullptr) _coinAddAnim->SetTrigger("in");
      timer = 5;
    }
  } else if (activatorId == kHealer) {
    if (timer <= 0) {
      if (!_warriorCoreUpgrades.empty()) {
        const auto line =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_warriorCoreUpgrades.size())));
        _warriorCoreUpgrades[line]->HealSingleWarrior(1);
      }
      timer = 6;
    }
  } else {
    return;
  }
  timer -= engine::Time::deltaTime();
}

}  // namespace battle
