// Damage to whatever enemy or boss an object is.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace battle {

// Enemy or boss on `object` takes `damage` (type 0); returns whether it was one.
bool HurtFoe(engine::GameObject* object, int32_t damage);
// Only an enemy.
bool HurtEnemy(engine::GameObject* object, int32_t damage);

}  // namespace battle
