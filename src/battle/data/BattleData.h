// Plain records of the battle's scene data, read from assets/battle/*.json by BattleDataLoader.
// Behaviour code reads these; it never parses JSON itself.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Vector3.h"

namespace battle {

using base::Vector3;

// Stats asset shared by the enemies of one kind, with the agent settings of its template.
struct EnemyKindData {
  std::string name;
  int32_t health = 0;
  int32_t attack = 0;
  float attackTimer = 1;
  bool hat = false;
  bool bomber = false;
  bool coinMan = false;
  int32_t runIndex = 0;
  float speed = 2;
};

struct BossKindData {
  std::string name;
  int32_t health = 0;
  int32_t attack = 0;
  float attackTimer = 1;
  float speed = 1;
};

// One kind of enemy inside a group template.
struct GroupMemberData {
  std::string kind;
  int32_t count = 1;
  float healthCoef = 0;
};

struct GroupData {
  std::string name;
  bool destroyer = true;
  std::vector<GroupMemberData> members;
};

// One level: the `Quest` record, with templates named by group and boss kind.
struct QuestData {
  int32_t Wave = 0;
  int32_t Boss = 0;
  int32_t TapKillEnemy = 0;
  int32_t money = 0;
  int32_t gem = 0;
  std::vector<std::string> WavePrefabs;
  std::vector<std::string> GeneralsPrefab;
  std::string BossPrefab;
};

// One row of a line's stats table.
struct WarriorLevelData {
  int32_t Health = 0;
  int32_t Attack = 0;
  float AttackTimer = 1;
};

struct WarriorData {
  int32_t id = 0;
  int32_t groupId = 0;
  int32_t warriorLevel = 0;
  int32_t warriorEnable = 0;
  bool shoot = false;
  Vector3 position;
};

struct WarriorLineData {
  int32_t id = 0;
  std::vector<WarriorData> warriors;
  std::vector<WarriorLevelData> levels;  // 100 rows
};

struct TowerKindData {
  int32_t id = 0;
  std::string name;
  int32_t price = 0;
};

struct MortarData {
  Vector3 position;
  float attackTImer = 6;
  int32_t damage = 1000;
  float radius = 4;
};

struct FieldData {
  int32_t castleHealth = 0;
  Vector3 castlePosition;
  Vector3 castleSize{6, 2, 2};
  std::vector<Vector3> spawnPoints;
  std::vector<Vector3> chestPoints;
  std::vector<Vector3> towerSlots;
  std::vector<Vector3> bayonets;
  Vector3 bomberSpawn;
  Vector3 mineHome;
  Vector3 poisonHome;
  Vector3 meteorPoint;
  std::vector<Vector3> stunTurrets;
  MortarData mortar;
  Vector3 groundMin{-20, 0, -5};
  Vector3 groundMax{20, 0, 75};
};

struct SpellData {
  // Price per spell id (0..8; ids 3 and 5 are unused and read 0).
  std::array<int32_t, 9> prices{};
  int32_t meteorDamage = 1000;
  float bomberSpeed = 6;
};

struct WheelData {
  std::vector<int32_t> spellID;  // spell id of each wheel entry (7 entries; image 7 is the resting one)
};

struct RampageData {
  std::vector<float> _cycle;  // at least 5
  std::array<int32_t, 2> price{};
};

// Everything the battle scene is built from.
struct BattleData {
  std::map<std::string, EnemyKindData> enemyKinds;
  std::map<std::string, BossKindData> bossKinds;
  std::map<std::string, GroupData> groups;
  std::vector<QuestData> quests;
  std::array<WarriorLineData, 2> lines;
  std::vector<TowerKindData> towerKinds;
  FieldData field;
  SpellData spells;
  WheelData wheel;
  RampageData rampage;
};

}  // namespace battle
