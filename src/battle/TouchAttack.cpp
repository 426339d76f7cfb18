/*
 * Turns a pointer press into a ray from the main camera and applies the tap to whatever it hits.
 * Update only detects the press; TapAt does the work and is static, so a tap can also be made from
 * code without a TouchAttack object.
 */
#include "battle/TouchAttack.h"

#include "battle/BattleState.h"
#include "battle/Boss.h"
#include "battle/Enemy.h"
#include "battle/PowerUp.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace battle {

void TouchAttack::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const base::Vector3 pointer = engine::Input::mousePosition();
  TapAt({pointer.x, pointer.y});
}

bool TouchAttack::TapAt(base::Vector2 screenPoint) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), hit, 500)) return false;
  engine::GameObject* object = hit.collider()->gameObject();
  // Read at each tap, so a changed tap damage counts from the next one.
  const int32_t tap = BattleState::Get().TapDamageValue;
  // All three checks on the same collider.
  if (Enemy* enemy = object->GetComponent<Enemy>()) enemy->TakeDamage(tap, 1000000);
  if (Boss* boss = object->GetComponent<Boss>()) boss->TakeDamage(tap, 5);
  if (PowerUp* coin = object->GetComponent<PowerUp>()) coin->Pickup();
  // True means that some collider was hit, even one with nothing to tap.
  return true;
}

}  // namespace battle
