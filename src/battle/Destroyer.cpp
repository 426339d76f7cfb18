#include "battle/Destroyer.h"

#include "battle/Enemy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace battle {

void Destroyer::Start() { StartCoroutine(Sweep()); }

engine::Routine Destroyer::Sweep() {
  co_await engine::WaitForSeconds{40};
  // The group's members are its children; walked in place (a kill only queues a destroy).
  for (engine::Transform* child : transform()->children()) {
    if (!child->gameObject()->activeInHierarchy()) continue;
    if (Enemy* enemy = child->GetComponent<Enemy>()) enemy->TakeDamage(1000, 0);
  }
}

}  // namespace battle
