// What the battle scene's builders hand one another while they compose scene 0.
#pragma once

#include <array>
#include <vector>

#include "battle/data/BattleData.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
namespace battle {
class AddWarriors;
class ButtonInfo;
class GameWallet;
class MainBuild;
class PlayerData;
class QuestManager;
class RandomChest;
class RandomSpell;
class Rampage;
class SpellsWrapper;
class TowerWrapper;
}  // namespace battle
namespace Master {
class AudioManager;
}
namespace meta {
class GameUI;
class MAXReward;
class MenuUI;
class WarriorsCoreUpgrade;
}  // namespace meta

namespace scenes {

struct BattleSceneParts {
  const battle::BattleData* data = nullptr;
  engine::Camera* camera = nullptr;
  // Roots in the order they come to life.
  std::vector<engine::GameObject*> roots;

  battle::GameWallet* wallet = nullptr;
  battle::PlayerData* playerData = nullptr;
  battle::MainBuild* castle = nullptr;
  battle::QuestManager* questManager = nullptr;
  battle::RandomSpell* randomSpell = nullptr;
  battle::SpellsWrapper* spells = nullptr;
  battle::Rampage* rampage = nullptr;
  battle::RandomChest* randomChest = nullptr;
  battle::TowerWrapper* towers = nullptr;
  battle::AddWarriors* addWarriors = nullptr;
  std::array<meta::WarriorsCoreUpgrade*, 2> lines{};
  std::vector<battle::ButtonInfo*> towerPrices;
  Master::AudioManager* audio = nullptr;
  meta::MAXReward* reward = nullptr;
  meta::MenuUI* menu = nullptr;
  meta::GameUI* gameUI = nullptr;
  engine::GameObject* battleScreen = nullptr;
  engine::GameObject* menuScreen = nullptr;
  engine::GameObject* canvas = nullptr;
};

// Field objects: camera, ground and mesh, castle, spawn and chest points, the quests.
void BuildField(BattleSceneParts& parts);
// The quest controller with the unit templates (after the defences: it takes the wheel).
void BuildQuestsFromData(BattleSceneParts& parts);
// Warriors, tower slots, the mortar, bayonets and the spells' field objects.
void BuildDefences(BattleSceneParts& parts);
// The menu and battle screens with their windows and buttons.
void BuildScreens(BattleSceneParts& parts);
// The gem shop's store packs inside `shop`; the battle shop component goes on `host`.
void BuildGemShop(BattleSceneParts& parts, engine::GameObject* host, engine::GameObject* shop);

}  // namespace scenes
