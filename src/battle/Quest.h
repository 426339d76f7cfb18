// One level: its waves (a group template per wave) and an optional boss.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace battle {

struct Quest {
  int32_t Wave = 0;
  int32_t Boss = 0;
  int32_t TapKillEnemy = 0;  // configured, not read
  int32_t money = 0;
  int32_t gem = 0;  // configured, not read
  std::vector<engine::GameObject*> WavePrefabs;
  std::vector<engine::GameObject*> GeneralsPrefab;  // configured, not read
  engine::GameObject* BossPrefab = nullptr;
};

}  // namespace battle
