#include "battle/Destroyer.h"

#include "battle/Enemy.h"
#include "platform/engine/GameObject.h"

namespace battle {

void Destroyer::Start() { StartCoroutine(Sweep()); }

engine::Routine Destroyer::Sweep() {
  co_await engine::WaitForSeconds{40};
  for (Enemy* enemy : gameObject()->GetComponentsInChildren<Enemy>()) enemy->TakeDamage(1000, 0);
}

}  // namespace battle
