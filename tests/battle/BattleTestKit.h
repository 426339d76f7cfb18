// Small hand-built battle worlds for the battle's tests: a wallet, player data and castle,
// enemies, bosses and warriors placed by hand (no navigation mesh: agents are left out).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleState.h"
#include "battle/Boss.h"
#include "battle/Enemy.h"
#include "battle/EnemyWarrior.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "battle/WarriorAttack_1.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "support/RuntimeFixture.h"

namespace bktest {

class BattleFixture : public RuntimeFixture {
 public:
  // Runs frames of 1/60 s for `seconds`.
  void RunSeconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) Step();
  }

  // Wallet and player data on one object, as the scene has them.
  // The first-start grant is taken as paid, so money counts from 0.
  void MakeGame(int32_t level = 0) {
    engine::PlayerPrefs::SetInt("firstStart", 1);
    engine::GameObject* game = engine::GameObject::Create("GameManager");
    game->SetActive(false);
    wallet = game->AddComponent<battle::GameWallet>();
    player = game->AddComponent<battle::PlayerData>();
    game->SetActive(true);
    player->level = level;
  }

  battle::MainBuild* MakeCastle(int32_t health) {
    engine::GameObject* object = engine::GameObject::Create("Castle");
    object->SetActive(false);
    auto* wall = object->AddComponent<engine::BoxCollider>();
    wall->isTrigger(true);
    wall->size({10, 2, 2});
    castle = object->AddComponent<battle::MainBuild>();
    castle->health = health;
    object->SetActive(true);
    return castle;
  }

  // An enemy standing at `at`, with its body box (and the controller, when there is one).
  battle::Enemy* MakeEnemy(int32_t health, base::Vector3 at = {}, float healthCoef = 0, bool bomber = false,
                           int32_t attack = 3) {
    auto stats = std::make_shared<battle::EnemyWarrior>();
    stats->health = health;
    stats->attack = attack;
    stats->attackTimer = 1;
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->SetActive(false);
    object->transform()->position(at);
    auto* body = object->AddComponent<engine::BoxCollider>();
    body->size({1, 2, 1});
    auto* enemy = object->AddComponent<battle::Enemy>();
    enemy->_enemyWarrior = stats;
    enemy->healthCoef = healthCoef;
    enemy->isBomber = bomber;
    enemy->_boxCollider = body;
    enemy->_wallet = wallet;
    enemy->_questManager = quests;
    object->SetActive(true);
    return enemy;
  }

  battle::Boss* MakeBoss(int32_t health, base::Vector3 at = {}) {
    engine::GameObject* object = engine::GameObject::Create("Boss");
    object->SetActive(false);
    object->transform()->position(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    box->size({2, 2, 2});
    auto* boss = object->AddComponent<battle::Boss>();
    boss->_health = health;
    boss->_attack = 20;
    boss->_attackTimer = 1;
    boss->_boxCollider = box;
    boss->_wallet = wallet;
    boss->_questManager = quests;
    object->SetActive(true);
    return boss;
  }

  // A warrior with the row's stats, its reach box and body capsule on.
  battle::WarriorAttack_1* MakeWarrior(base::Vector3 at, int32_t health = 40, int32_t attack = 7, int32_t id = 1,
                                       float reach = 3) {
    engine::GameObject* object = engine::GameObject::Create("Warrior");
    object->SetActive(false);
    object->transform()->position(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    box->size({reach, 2, reach});
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger(true);
    auto* warrior = object->AddComponent<battle::WarriorAttack_1>();
    warrior->id = id;
    warrior->warriorEnable = 1;
    warrior->warriorLevel = 1;
    warrior->_boxCollider = box;
    warrior->_capsuleCollider = capsule;
    object->SetActive(true);
    warrior->CheckStats(health, attack, 1.0f, 1);
    return warrior;
  }

  battle::BattleState& state() { return battle::BattleState::Get(); }

  battle::GameWallet* wallet = nullptr;
  battle::PlayerData* player = nullptr;
  battle::MainBuild* castle = nullptr;
  battle::QuestManager* quests = nullptr;
};

}  // namespace bktest
