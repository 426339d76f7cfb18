/*
 * Builds the object trees that the battle copies: enemy groups, bosses, the coin and the hat. The
 * constructor does all the building, and its order matters because later templates hold pointers
 * to earlier ones: stats point to the hat, enemies to the stats, bosses to the coin. MakeGroup
 * lays out its members and hands each to MakeEnemy, which can also be called from outside to add a
 * single enemy to a group. The templates are then looked up by name.
 */
#include "scenes/UnitTemplates.h"

#include <cmath>
#include <string>

#include "battle/Boss.h"
#include "battle/Destroyer.h"
#include "battle/Enemy.h"
#include "battle/EnemyWarrior.h"
#include "battle/PowerUp.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "scenes/SceneKit.h"

namespace scenes {

UnitTemplates::UnitTemplates(const battle::BattleData& data) {
  _hat = Make("Hat");
  AddBody(_hat, {0.8f, 0.3f, 0.8f}, palette::kGold);
  MakeCoin();
  // One stats record serves a whole kind: every enemy of that kind shares the pointer instead of
  // holding a copy. The map key must equal the kind's own name, since MakeEnemy looks the record
  // up by kind.name.
  for (const auto& [name, kind] : data.enemyKinds) {
    auto stats = std::make_shared<battle::EnemyWarrior>();
    stats->health = kind.health;
    stats->attack = kind.attack;
    stats->attackTimer = kind.attackTimer;
    // Kinds with a hat all point to the same template, so _hat has to be built before this loop.
    stats->hat = kind.hat ? _hat : nullptr;
    _stats.emplace(name, std::move(stats));
  }
  // Groups come after the stats loop because MakeEnemy reads _stats with at(), which throws
  // std::out_of_range for a name not yet entered.
  for (const auto& [name, group] : data.groups) _groups.emplace(name, MakeGroup(group, data));
  // Bosses come after MakeCoin, as MakeBoss copies the _coin pointer and would otherwise store
  // null.
  for (const auto& [name, boss] : data.bossKinds) _bosses.emplace(name, MakeBoss(boss));
}

void UnitTemplates::MakeCoin() {
  _coin = Make("Coin");
  AddBody(_coin, {1, 0.2f, 1}, palette::kGold);
  auto* body = _coin->AddComponent<engine::SphereCollider>();
  body->radius(1);
  _coin->AddComponent<battle::PowerUp>();
}

// Splits an enemy in two: the root carries collider, agent and battle logic, while the "Model"
// child carries the body, the animator and the hat point.
engine::GameObject* UnitTemplates::MakeEnemy(engine::GameObject* group, const battle::EnemyKindData& kind,
                                             float healthCoef, battle::Vector3 local) {
  engine::GameObject* object = Make(kind.name, group, local);
  engine::GameObject* model = Make("Model", object);
  engine::Renderer* skin = AddBody(model, {1, 1.8f, 1}, palette::kEnemy, true);
  auto* animator = model->AddComponent<engine::Animator>();
  // The run parameter's name ends in the kind's index, so a runIndex of 2 declares "run2". The
  // string is a named local so that the c_str() pointer stays valid during the call below.
  const std::string run = "run" + std::to_string(kind.runIndex);
  DeclareParameters(animator, {run.c_str()}, {"attack0"});
  engine::GameObject* hatPoint = Make("HatElement", model, {0, 1.9f, 0});
  auto* body = object->AddComponent<engine::BoxCollider>();
  // Two high and centred at y = 1, the box spans y from 0 to 2, which puts the root's origin at
  // the enemy's feet.
  body->size({1, 2, 1});
  body->center({0, 1, 0});
  auto* agent = object->AddComponent<engine::NavMeshAgent>();
  agent->speed(kind.speed);
  agent->radius(0.4f);
  agent->acceleration(12);
  agent->angularSpeed(360);
  // A crowd of hundreds: separation alone keeps them apart, and the frame short.
  agent->obstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
  auto* enemy = object->AddComponent<battle::Enemy>();
  enemy->_enemyWarrior = _stats.at(kind.name);
  enemy->_animator = animator;
  enemy->_SkinnedMeshRenderer = skin;
  // The order counts: the body's normal material comes first and the hit flash second.
  enemy->_enemyMaterial = {skin->sharedMaterial(), MaterialOf("EnemyHit", palette::kFlash)};
  enemy->HatElement = hatPoint->transform();
  // The coefficient belongs to this one enemy, so members of the same kind can differ in strength
  // although their stats record is shared.
  enemy->healthCoef = healthCoef;
  enemy->_agent = agent;
  enemy->isBomber = kind.bomber;
  enemy->isCoinMan = kind.coinMan;
  enemy->runIndex = kind.runIndex;
  enemy->_boxCollider = body;
  if (kind.bomber) {
    // A bomber plays its own blast where it stands.
    engine::GameObject* blast = Make("BomberBlast", object, {0, 1, 0});
    AddEffect(blast, 40);
    // Set for bombers alone; other enemies keep the default that battle::Enemy gives this field.
    enemy->SkeletDead = blast;
  }
  return object;
}

// The slot number runs on across members, so different kinds fill one common grid. With counts of
// 3 and 2, the second kind starts at slot 3 (x 0.8, z 1.6) and goes on at slot 4 (x -0.8, z 3.2).
// A count of zero adds nobody, and a kind absent from the data throws from at().
engine::GameObject* UnitTemplates::MakeGroup(const battle::GroupData& group, const battle::BattleData& data) {
  engine::GameObject* root = Make("Group:" + group.name);
  if (group.destroyer) root->AddComponent<battle::Destroyer>();
  int slot = 0;
  for (const battle::GroupMemberData& member : group.members) {
    const battle::EnemyKindData& kind = data.enemyKinds.at(member.kind);
    for (int32_t i = 0; i < member.count; ++i, ++slot) {
      // Two abreast, 1.6 apart, rows 1.6 behind one another.
      const battle::Vector3 local{(slot % 2 == 0 ? -0.8f : 0.8f), 0, 1.6f * static_cast<float>(slot / 2)};
      MakeEnemy(root, kind, member.healthCoef, local);
    }
  }
  return root;
}

engine::GameObject* UnitTemplates::MakeBoss(const battle::BossKindData& kind) {
  engine::GameObject* object = Make("Boss:" + kind.name);
  // The scale on the root also applies to its children: the health canvas, placed at y = 3 below,
  // ends up 4.8 above the boss's origin.
  object->transform()->localScale({1.6f, 1.6f, 1.6f});
  engine::GameObject* model = Make("Model", object);
  engine::Renderer* skin = AddBody(model, {1.4f, 2.2f, 1.4f}, palette::kBoss, true);
  auto* animator = model->AddComponent<engine::Animator>();
  DeclareParameters(animator, {"run0"}, {"attack0"});
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->isTrigger(true);
  box->size({1.6f, 2.4f, 1.6f});
  // Half of the height 2.4, so that the box stands on the origin, as in MakeEnemy.
  box->center({0, 1.2f, 0});
  auto* agent = object->AddComponent<engine::NavMeshAgent>();
  agent->speed(kind.speed);
  agent->radius(0.9f);
  agent->acceleration(8);
  engine::GameObject* canvas = Make("HealthCanvas", object, {0, 3, 0});
  canvas->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);
  engine::GameObject* labelObject = Make("Health", canvas);
  auto* label = labelObject->AddComponent<engine::Text>();
  // Keeps the health figure out of pointer hit tests, so it does not take taps meant for what lies
  // behind it.
  label->raycastTarget(false);
  label->fontSize(32);
  auto* boss = object->AddComponent<battle::Boss>();
  boss->canvasElement = canvas;
  boss->_animator = animator;
  boss->healthDisplayText = label;
  boss->_deadParticles = AddEffect(Make("DeadEffect", object, {0, 1, 0}), 60);
  boss->_AttackParticle = AddEffect(Make("AttackEffect", object, {0, 1, 1}), 20);
  boss->tapParticleDamage = AddEffect(Make("TapEffect", object, {0, 1, 0}), 20);
  // A boss carries its figures itself, with no shared stats record and no health coefficient.
  boss->_health = kind.health;
  boss->_attack = kind.attack;
  boss->_attackTimer = kind.attackTimer;
  boss->coinPickup = _coin;
  boss->_SkinnedMeshRenderer = skin;
  boss->_enemyMaterial = {skin->sharedMaterial(), MaterialOf("BossHit", palette::kFlash)};
  boss->_agent = agent;
  boss->_boxCollider = box;
  return object;
}

}  // namespace scenes
