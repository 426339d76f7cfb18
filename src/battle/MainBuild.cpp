/*
 * Turns arrivals at the castle into lost health and ends the run when none is left. The defeat
 * flag lives in the shared BattleState, where other battle code reads it through Isdead, so Awake
 * clears it for a new run.
 */
#include "battle/MainBuild.h"

#include <string>

#include "battle/BattleState.h"
#include "battle/Boss.h"
#include "battle/Enemy.h"
#include "meta/GameUI.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/ui/Text.h"

namespace battle {

bool MainBuild::Isdead() { return BattleState::Get().Isdead; }

void MainBuild::Awake() { BattleState::Get().Isdead = false; }

void MainBuild::Start() {
  _gameUI = engine::FindObjectOfType<meta::GameUI>();
  UpdateText();
}

void MainBuild::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  engine::GameObject* object = other->gameObject();
  if (Enemy* enemy = object->GetComponent<Enemy>()) {
    // The body only: an enemy's own trigger volume reaching the wall is not the enemy arriving.
    if (other->isTrigger() || enemy->isdead) return;
    // Removes the arriving enemy through its normal damage path; the isdead test above keeps a
    // dead one from costing health.
    enemy->TakeDamage(50000, 0);
    TakeDamage(1);
  } else if (Boss* boss = object->GetComponent<Boss>()) {
    if (boss->isdead) return;
    TakeDamage(50);
  }
}

void MainBuild::TakeDamage(int32_t value) {
  BattleState& state = BattleState::Get();
  // Hits after the defeat are ignored, so PlayerDeath is called once per run.
  if (state.Isdead) return;
  health -= value;
  if (health <= 0) {
    health = 0;
    if (_gameUI != nullptr) _gameUI->PlayerDeath();
    state.Isdead = true;
  }
  UpdateText();
}

void MainBuild::UpdateText() {
  if (_healthDisplayText != nullptr) _healthDisplayText->text(std::to_string(health));
}

}  // namespace battle
