/*
 * Builds the ground the battle is fought on: the camera, walkable mesh, game state object and
 * castle, and later the quests. It is entered twice. BuildField runs before the defences, and
 * BuildQuestsFromData runs after them, because the quest manager needs both the castle and the
 * wheel. The ground and its mesh are activated on the spot, while the other objects wait in
 * parts.roots.
 */
#include <string>

#include "battle/DamageBonuses.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "battle/TouchAttack.h"
#include "meta/IncomeMoney.h"
#include "meta/MAXReward.h"
#include "meta/WindowsUI.h"
#include "platform/engine/Camera.h"
#include "platform/engine/navigation/NavMeshModifier.h"
#include "platform/engine/navigation/NavMeshSurface.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BattleSceneParts.h"
#include "scenes/SceneKit.h"
#include "scenes/UnitTemplates.h"

namespace scenes {

namespace {

void BuildCamera(BattleSceneParts& parts) {
  const battle::FieldData& field = parts.data->field;
  engine::GameObject* object = Make("Main Camera");
  object->tag("MainCamera");
  const float centreZ = (field.groundMin.z + field.groundMax.z) / 2;
  object->transform()->localPosition({0, 60, centreZ});
  object->transform()->localEulerAngles({90, 0, 0});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic(true);
  // The orthographic size is half the visible height, so the view fits the ground's depth exactly.
  // Ground from z = -10 to 50 gives a centre of 20 and a size of 30. The width shown depends on
  // the screen's shape and is not fitted.
  camera->orthographicSize((field.groundMax.z - field.groundMin.z) / 2);
  camera->farClipPlane(200);
  parts.camera = camera;
  parts.roots.push_back(object);
}

// The ground is walkable mesh only: no collider, so taps fall through to nothing.
void BuildGround(const battle::FieldData& field) {
  engine::GameObject* ground = Make("Ground");
  const battle::Vector3 size = field.groundMax - field.groundMin;
  ground->transform()->localPosition(
      {(field.groundMin.x + field.groundMax.x) / 2, -0.1f, (field.groundMin.z + field.groundMax.z) / 2});
  ground->transform()->localScale({size.x, 0.2f, size.z});
  ground->AddComponent<engine::NavMeshModifier>(engine::NavMeshModifier::Walkable);
  AddBody(ground, {1, 1, 1}, palette::kGround);
  // The ground has to be active before BuildNavMesh collects its sources, so neither object waits
  // in parts.roots. The mesh is therefore ready before the other roots wake.
  ground->SetActive(true);
  engine::GameObject* surface = Make("NavMesh");
  auto* builder = surface->AddComponent<engine::NavMeshSurface>();
  surface->SetActive(true);
  builder->BuildNavMesh();
}

void BuildCastle(BattleSceneParts& parts) {
  const battle::FieldData& field = parts.data->field;
  engine::GameObject* object = Make("MainBuild", nullptr, field.castlePosition);
  object->layer(kIgnoreRaycastLayer);
  AddBody(object, field.castleSize, palette::kCastle);
  auto* wall = object->AddComponent<engine::BoxCollider>();
  wall->isTrigger(true);
  wall->size(field.castleSize);
  // Raised by half the height so that the box stands on the castle's origin: a height of 6 spans 0
  // to 6.
  wall->center({0, field.castleSize.y / 2, 0});
  engine::GameObject* canvas = Make("HealthCanvas", object, {0, field.castleSize.y + 1, 0});
  canvas->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);
  engine::GameObject* labelObject = Make("CastleHealth", canvas);
  auto* label = labelObject->AddComponent<engine::Text>();
  // Keeps the health label from catching taps meant for the field.
  label->raycastTarget(false);
  auto* castle = object->AddComponent<battle::MainBuild>();
  castle->health = field.castleHealth;
  castle->_healthDisplayText = label;
  parts.castle = castle;
  parts.roots.push_back(object);
}

// Turns the quest data into the manager's own list, replacing unit names with templates.
// parts.castle must already be set, since it is dereferenced here.
void BuildQuests(BattleSceneParts& parts, UnitTemplates& templates) {
  const battle::BattleData& data = *parts.data;
  engine::GameObject* object = Make("QuestManager");
  auto* quests = object->AddComponent<battle::QuestManager>();
  quests->Target = parts.castle->transform();
  for (size_t i = 0; i < data.field.spawnPoints.size(); ++i) {
    engine::GameObject* point = Make("SpawnPoint" + std::to_string(i), object, data.field.spawnPoints[i]);
    quests->_points.push_back(point->transform());
  }
  engine::GameObject* death = Make("DeadParticles", object);
  quests->deadParticles = AddEffect(death, 30);
  for (const battle::QuestData& questData : data.quests) {
    battle::Quest quest;
    quest.Wave = questData.Wave;
    quest.Boss = questData.Boss;
    quest.TapKillEnemy = questData.TapKillEnemy;
    quest.money = questData.money;
    quest.gem = questData.gem;
    // One lookup per listed name, so the wave order and any repeated names are kept.
    for (const std::string& group : questData.WavePrefabs) quest.WavePrefabs.push_back(templates.group(group));
    // The boss name is looked up only when the quest has a boss, so other quests may leave it
    // empty.
    if (quest.Boss > 0) quest.BossPrefab = templates.boss(questData.BossPrefab);
    quests->_quest.push_back(std::move(quest));
  }
  quests->_randomSpell = parts.randomSpell;
  parts.questManager = quests;
  parts.roots.push_back(object);
}

}  // namespace

void BuildField(BattleSceneParts& parts) {
  BuildCamera(parts);
  BuildGround(parts.data->field);
  // The game's state first: the wallet and the player data are read as the others wake.
  engine::GameObject* game = Make("GameManager");
  parts.wallet = game->AddComponent<battle::GameWallet>();
  parts.playerData = game->AddComponent<battle::PlayerData>();
  game->AddComponent<meta::IncomeMoney>();
  game->AddComponent<meta::Tutorial>();
  game->AddComponent<battle::TapDamage>();
  game->AddComponent<battle::BoostDamage>();
  game->AddComponent<battle::TouchAttack>();
  parts.reward = game->AddComponent<meta::MAXReward>();
  // With the camera before it and the castle after it, this fixes the first three roots to wake.
  parts.roots.push_back(game);
  BuildCastle(parts);
}

// The quests need the wheel made by the defences; they come last.
void BuildQuestsFromData(BattleSceneParts& parts) {
  // Lives only for this call, so what the quests take from it must remain usable once it is gone.
  UnitTemplates templates(*parts.data);
  BuildQuests(parts, templates);
}

}  // namespace scenes
