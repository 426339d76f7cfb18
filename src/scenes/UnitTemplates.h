// Templates of the units the battle copies: enemy groups, bosses and the boss's coin. Each
// template is an inactive root; a copy is placed and then switched on.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/data/BattleData.h"

namespace engine {
class GameObject;
}
namespace battle {
struct EnemyWarrior;
}

namespace scenes {

class UnitTemplates {
 public:
  explicit UnitTemplates(const battle::BattleData& data);

  engine::GameObject* group(const std::string& name) const { return _groups.at(name); }
  engine::GameObject* boss(const std::string& name) const { return _bosses.at(name); }
  engine::GameObject* coin() const { return _coin; }
  engine::GameObject* hat() const { return _hat; }

  // One enemy of a kind, as a child of `group` at `local`.
  engine::GameObject* MakeEnemy(engine::GameObject* group, const battle::EnemyKindData& kind, float healthCoef,
                                battle::Vector3 local);

 private:
  engine::GameObject* MakeGroup(const battle::GroupData& group, const battle::BattleData& data);
  engine::GameObject* MakeBoss(const battle::BossKindData& kind);
  void MakeCoin();

  std::map<std::string, std::shared_ptr<const battle::EnemyWarrior>> _stats;
  std::map<std::string, engine::GameObject*> _groups;
  std::map<std::string, engine::GameObject*> _bosses;
  engine::GameObject* _coin = nullptr;
  engine::GameObject* _hat = nullptr;
};

}  // namespace scenes
