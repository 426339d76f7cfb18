/*
 * Looks up the enemy or boss component on an object and passes the damage on, so callers need not
 * know which one they hit.
 */
#include "battle/Foes.h"

#include "battle/Boss.h"
#include "battle/Enemy.h"
#include "platform/engine/GameObject.h"

namespace battle {

bool HurtFoe(engine::GameObject* object, int32_t damage) {
  if (object == nullptr) return false;
  // Tried first, so an object is never damaged as both.
  if (HurtEnemy(object, damage)) return true;
  if (Boss* boss = object->GetComponent<Boss>()) {
    boss->TakeDamage(damage, 0);
    return true;
  }
  return false;
}

bool HurtEnemy(engine::GameObject* object, int32_t damage) {
  if (object == nullptr) return false;
  Enemy* enemy = object->GetComponent<Enemy>();
  if (enemy == nullptr) return false;
  enemy->TakeDamage(damage, 0);
  return true;
}

}  // namespace battle
