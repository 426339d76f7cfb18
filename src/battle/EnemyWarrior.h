// The stats asset shared by every enemy of one kind.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace battle {

struct EnemyWarrior {
  int32_t health = 0;
  int32_t attack = 0;
  float attackTimer = 1;
  engine::GameObject* hat = nullptr;  // optional decoration template
};

}  // namespace battle
