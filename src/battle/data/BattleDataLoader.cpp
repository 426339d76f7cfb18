/*
 * Turns the five battle JSON files into one BattleData, checking as it copies. Node wraps a JSON
 * value with its file and path, and the first wrong type, missing key or broken rule throws a
 * DataError that Parse turns into the result's error text. The readers run in a fixed order
 * because later ones look names up in what earlier ones stored: groups need the enemy kinds, and
 * quests need the groups and bosses. Load fetches the texts and hands them to Parse, so both ways
 * in share the same checks.
 */
#include "battle/data/BattleDataLoader.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

#include "platform/engine/Resources.h"

namespace battle {
namespace {

using nlohmann::json;

// Thrown inside the loader only; carries "file: field: problem".
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON node with its file and path, so every problem names both.
class Node {
 public:
  // Keeps only a pointer to value, so the parsed document has to outlive the Node and the Nodes
  // reached from it.
  Node(const json& value, std::string file, std::string path)
      : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

  // An empty path marks the top of the document and prints as (top).
  [[noreturn]] void Fail(const std::string& problem) const {
    throw DataError(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " + problem);
  }
  Node operator[](const std::string& key) const {
    if (!value_->is_object()) Fail("not an object");
    auto it = value_->find(key);
    // The failure is raised on the child, so the message names the absent key: a mortar without
    // radius gives "battle/field.json: mortar.radius: missing".
    if (it == value_->end()) Child(key).Fail("missing");
    return Child(key, *it);
  }
  bool Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }
  // Does no range or type check of its own; callers test Size() first, which also fails on a
  // non-array.
  Node operator[](size_t index) const {
    return Node((*value_)[index], file_, path_ + "[" + std::to_string(index) + "]");
  }
  size_t Size() const {
    if (!value_->is_array()) Fail("not an array");
    return value_->size();
  }
  std::vector<std::string> Keys() const {
    if (!value_->is_object()) Fail("not an object");
    std::vector<std::string> keys;
    // nlohmann objects are sorted by key, so when several entries are bad the one reported is
    // first by name, not by place in the file.
    for (auto it = value_->begin(); it != value_->end(); ++it) keys.push_back(it.key());
    return keys;
  }
  int32_t Int() const {
    // A number written as 6.0 is a float to the JSON library and fails here, while Float() takes
    // both 6 and 6.0.
    if (!value_->is_number_integer()) Fail("not an integer");
    return value_->get<int32_t>();
  }
  float Float() const {
    if (!value_->is_number()) Fail("not a number");
    return value_->get<float>();
  }
  bool Bool() const {
    if (!value_->is_boolean()) Fail("not true or false");
    return value_->get<bool>();
  }
  std::string String() const {
    if (!value_->is_string()) Fail("not a string");
    return value_->get<std::string>();
  }
  Vector3 Point() const {
    // Size() fails first on a non-array, and the length test covers the three fixed indexes below.
    if (Size() != 3) Fail("not a point [x, y, z]");
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
  }
  std::vector<Vector3> Points() const {
    std::vector<Vector3> out;
    for (size_t i = 0; i < Size(); ++i) out.push_back((*this)[i].Point());
    return out;
  }
  const std::string& path() const { return path_; }

 private:
  // The default value is a temporary that lasts only to the end of the calling expression, so a
  // Child made without a value is good for Fail and nothing else.
  Node Child(const std::string& key, const json& value = json()) const {
    return Node(value, file_, path_.empty() ? key : path_ + "." + key);
  }
  const json* value_;
  std::string file_;
  std::string path_;
};

std::string FileName(std::string_view file) { return std::string(BattleDataLoader::kFolder) + "/" + std::string(file); }

// Rethrows the library's parse error as a DataError, since Parse catches that type alone.
json ParseDocument(const std::string& text, const std::string& file) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    throw DataError(file + ": not valid JSON (" + e.what() + ")");
  }
}

void ReadField(const json& doc, const std::string& file, FieldData& field) {
  Node root(doc, file, "");
  Node castle = root["castle"];
  field.castleHealth = castle["health"].Int();
  // Looked up again only to get a Node whose path is castle.health; the copied number no longer
  // carries it.
  if (field.castleHealth <= 0) castle["health"].Fail("must be above 0");
  field.castlePosition = castle["position"].Point();
  field.castleSize = castle["size"].Point();
  field.spawnPoints = root["spawnPoints"].Points();
  if (field.spawnPoints.empty()) root["spawnPoints"].Fail("empty");
  field.chestPoints = root["chestPoints"].Points();
  if (field.chestPoints.empty()) root["chestPoints"].Fail("empty");
  field.towerSlots = root["towerSlots"].Points();
  if (field.towerSlots.size() != 4) root["towerSlots"].Fail("needs 4 slots");
  field.bayonets = root["bayonets"].Points();
  field.bomberSpawn = root["bomberSpawn"].Point();
  field.mineHome = root["mineHome"].Point();
  field.poisonHome = root["poisonHome"].Point();
  field.meteorPoint = root["meteorPoint"].Point();
  field.stunTurrets = root["stunTurrets"].Points();
  Node mortar = root["mortar"];
  field.mortar.position = mortar["position"].Point();
  field.mortar.attackTImer = mortar["attackTImer"].Float();
  field.mortar.damage = mortar["damage"].Int();
  field.mortar.radius = mortar["radius"].Float();
  Node ground = root["ground"];
  field.groundMin = ground["min"].Point();
  field.groundMax = ground["max"].Point();
}

// Kinds are stored before groups are read, because the kind of a group member is looked up among
// them.
void ReadEnemies(const json& doc, const std::string& file, BattleData& data) {
  Node root(doc, file, "");
  Node kinds = root["kinds"];
  for (const std::string& name : kinds.Keys()) {
    Node k = kinds[name];
    EnemyKindData kind;
    kind.name = name;
    kind.health = k["health"].Int();
    if (kind.health <= 0) k["health"].Fail("must be above 0");
    kind.attack = k["attack"].Int();
    kind.attackTimer = k["attackTimer"].Float();
    kind.hat = k["hat"].Bool();
    kind.bomber = k["bomber"].Bool();
    kind.coinMan = k["coinMan"].Bool();
    kind.runIndex = k["runIndex"].Int();
    kind.speed = k["speed"].Float();
    data.enemyKinds.emplace(name, kind);
  }
  Node bosses = root["bosses"];
  for (const std::string& name : bosses.Keys()) {
    Node b = bosses[name];
    BossKindData boss;
    boss.name = name;
    boss.health = b["health"].Int();
    if (boss.health <= 0) b["health"].Fail("must be above 0");
    boss.attack = b["attack"].Int();
    boss.attackTimer = b["attackTimer"].Float();
    boss.speed = b["speed"].Float();
    data.bossKinds.emplace(name, boss);
  }
  Node groups = root["groups"];
  for (const std::string& name : groups.Keys()) {
    Node g = groups[name];
    GroupData group;
    group.name = name;
    group.destroyer = g["destroyer"].Bool();
    Node members = g["members"];
    if (members.Size() == 0) members.Fail("empty");
    for (size_t i = 0; i < members.Size(); ++i) {
      Node m = members[i];
      GroupMemberData member;
      member.kind = m["kind"].String();
      if (!data.enemyKinds.contains(member.kind)) m["kind"].Fail("no enemy kind \"" + member.kind + "\"");
      member.count = m["count"].Int();
      if (member.count <= 0) m["count"].Fail("must be above 0");
      member.healthCoef = m["healthCoef"].Float();
      group.members.push_back(member);
    }
    data.groups.emplace(name, std::move(group));
  }
}

void ReadQuests(const json& doc, const std::string& file, BattleData& data) {
  Node root(doc, file, "");
  Node quests = root["quests"];
  // 56 is the smallest count that passes.
  if (quests.Size() <= 55) quests.Fail("needs more than 55 levels, has " + std::to_string(quests.Size()));
  for (size_t i = 0; i < quests.Size(); ++i) {
    Node q = quests[i];
    QuestData quest;
    quest.Wave = q["Wave"].Int();
    quest.Boss = q["Boss"].Int();
    quest.TapKillEnemy = q["TapKillEnemy"].Int();
    quest.money = q["money"].Int();
    quest.gem = q["gem"].Int();
    Node waves = q["WavePrefabs"];
    if (waves.Size() == 0) waves.Fail("empty");
    for (size_t w = 0; w < waves.Size(); ++w) {
      std::string group = waves[w].String();
      if (!data.groups.contains(group)) waves[w].Fail("no group \"" + group + "\"");
      quest.WavePrefabs.push_back(std::move(group));
    }
    // With three WavePrefabs, Wave may be 1, 2 or 3: a list longer than Wave is accepted, a
    // shorter one is not.
    if (quest.Wave <= 0 || static_cast<size_t>(quest.Wave) > quest.WavePrefabs.size()) {
      q["Wave"].Fail("must be 1 to the number of WavePrefabs");
    }
    Node generals = q["GeneralsPrefab"];
    for (size_t g = 0; g < generals.Size(); ++g) quest.GeneralsPrefab.push_back(generals[g].String());
    // BossPrefab may be absent when Boss is 0 or less; it then stays empty, and the name is looked
    // up only for levels with a boss.
    if (quest.Boss > 0) {
      quest.BossPrefab = q["BossPrefab"].String();
      if (!data.bossKinds.contains(quest.BossPrefab)) q["BossPrefab"].Fail("no boss \"" + quest.BossPrefab + "\"");
    }
    data.quests.push_back(std::move(quest));
  }
}

void ReadWarriors(const json& doc, const std::string& file, BattleData& data) {
  Node root(doc, file, "");
  Node lines = root["lines"];
  if (lines.Size() != 2) lines.Fail("needs 2 lines");
  for (size_t l = 0; l < 2; ++l) {
    Node line = lines[l];
    WarriorLineData& out = data.lines[l];
    out.id = line["id"].Int();
    // A line's id must equal its place in the array, so data.lines can be indexed by id.
    if (out.id != static_cast<int32_t>(l)) line["id"].Fail("must be " + std::to_string(l));
    Node warriors = line["warriors"];
    if (warriors.Size() == 0) warriors.Fail("empty");
    for (size_t i = 0; i < warriors.Size(); ++i) {
      Node w = warriors[i];
      WarriorData warrior;
      warrior.id = w["id"].Int();
      warrior.groupId = w["groupId"].Int();
      if (warrior.groupId < 0 || warrior.groupId > 5) w["groupId"].Fail("must be 0 to 5");
      warrior.warriorLevel = w["warriorLevel"].Int();
      // The top matches WarriorAttack_1, whose upgrades stop at 10.
      if (warrior.warriorLevel < 0 || warrior.warriorLevel > 10) w["warriorLevel"].Fail("must be 0 to 10");
      warrior.warriorEnable = w["warriorEnable"].Int();
      warrior.shoot = w["shoot"].Bool();
      warrior.position = w["position"].Point();
      out.warriors.push_back(warrior);
    }
    Node levels = line["levels"];
    if (levels.Size() != 100) levels.Fail("needs 100 rows, has " + std::to_string(levels.Size()));
    for (size_t i = 0; i < levels.Size(); ++i) {
      Node row = levels[i];
      // The braces evaluate left to right, so Health is the first field reported in a row with
      // several problems.
      out.levels.push_back({row["Health"].Int(), row["Attack"].Int(), row["AttackTimer"].Float()});
    }
  }
}

void ReadShop(const json& doc, const std::string& file, BattleData& data) {
  Node root(doc, file, "");
  Node towers = root["towers"];
  if (towers.Size() == 0) towers.Fail("empty");
  for (size_t i = 0; i < towers.Size(); ++i) {
    Node t = towers[i];
    TowerKindData kind{t["id"].Int(), t["name"].String(), t["price"].Int()};
    // Ids must run 0, 1, 2 in list order, which makes a tower's id its index in towerKinds.
    if (kind.id != static_cast<int32_t>(i)) t["id"].Fail("must be " + std::to_string(i));
    data.towerKinds.push_back(std::move(kind));
  }
  Node spells = root["spells"];
  // Ids 3 and 5 have no name here, so their prices keep the array's initial 0. The wheel check
  // below leaves out the same two ids and has to change along with this table.
  static constexpr std::array<std::pair<int, const char*>, 7> kSpellNames{
      {{0, "heal"}, {1, "mine"}, {2, "meteor"}, {4, "bomber"}, {6, "stun"}, {7, "poison"}, {8, "ice"}}};
  Node prices = spells["prices"];
  for (auto [id, name] : kSpellNames) data.spells.prices[static_cast<size_t>(id)] = prices[name].Int();
  data.spells.meteorDamage = spells["meteorDamage"].Int();
  data.spells.bomberSpeed = spells["bomberSpeed"].Float();
  Node wheel = root["wheel"]["spellID"];
  if (wheel.Size() != 7) wheel.Fail("needs 7 entries");
  for (size_t i = 0; i < wheel.Size(); ++i) {
    int32_t id = wheel[i].Int();
    if (id < 0 || id > 8 || id == 3 || id == 5) wheel[i].Fail("not a spell id");
    data.wheel.spellID.push_back(id);
  }
  Node rampage = root["rampage"];
  Node cycle = rampage["_cycle"];
  if (cycle.Size() < 5) cycle.Fail("needs at least 5 entries");
  for (size_t i = 0; i < cycle.Size(); ++i) data.rampage._cycle.push_back(cycle[i].Float());
  Node price = rampage["price"];
  if (price.Size() != 2) price.Fail("needs 2 entries");
  data.rampage.price = {price[0].Int(), price[1].Int()};
}

}  // namespace

// Everything is read into a local BattleData that moves into the result only after the last reader
// succeeds, so a failure leaves data empty and never half filled. Exceptions other than DataError
// pass through to the caller.
BattleDataResult BattleDataLoader::Parse(const std::string& field, const std::string& enemies,
                                         const std::string& quests, const std::string& warriors,
                                         const std::string& shop) {
  BattleDataResult result;
  try {
    BattleData data;
    // The parsed document is a temporary that lives until its reader returns, which is as long as
    // the Nodes inside need it.
    ReadField(ParseDocument(field, FileName("field.json")), FileName("field.json"), data.field);
    ReadEnemies(ParseDocument(enemies, FileName("enemies.json")), FileName("enemies.json"), data);
    ReadQuests(ParseDocument(quests, FileName("quests.json")), FileName("quests.json"), data);
    ReadWarriors(ParseDocument(warriors, FileName("warriors.json")), FileName("warriors.json"), data);
    ReadShop(ParseDocument(shop, FileName("shop.json")), FileName("shop.json"), data);
    result.data = std::move(data);
  } catch (const DataError& e) {
    result.error = e.what();
  }
  return result;
}

BattleDataResult BattleDataLoader::Load() {
  std::array<std::string, 5> texts;
  static constexpr std::array<const char*, 5> kFiles{"field.json", "enemies.json", "quests.json", "warriors.json",
                                                     "shop.json"};
  // The order of kFiles has to match Parse's parameters, since the texts are passed by position.
  for (size_t i = 0; i < kFiles.size(); ++i) {
    std::optional<std::string> text = engine::Resources::LoadText(FileName(kFiles[i]));
    // The first missing file ends the load before any text is parsed.
    if (!text) return {std::nullopt, FileName(kFiles[i]) + ": missing file"};
    texts[i] = std::move(*text);
  }
  return Parse(texts[0], texts[1], texts[2], texts[3], texts[4]);
}

}  // namespace battle
