// The battle's scene data: the shipped files load, and a broken file stops the load with a
// message naming the file and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "battle/data/BattleDataLoader.h"

namespace {

using nlohmann::json;

// The shipped JSON files are read from the assets directory and passed through
// BattleDataLoader::Parse, first untouched and then with one thing broken. Docs holds the five
// files as editable JSON and turns them back into text for the loader. Each broken case is a
// function that edits a Docs and the exact error expected, so adding a case means adding one entry
// to the list at the end.
std::string ReadAsset(const std::string& name) {
  std::ifstream in(std::string(BK_ASSETS_DIR) + "/battle/" + name);
  std::stringstream text;
  // A file that cannot be opened gives empty text, which json::parse then rejects with an
  // exception, so a wrong name does not go unnoticed.
  text << in.rdbuf();
  return text.str();
}

// The members read the files anew for each object, so one case's damage cannot reach the next.
struct Docs {
  json field = json::parse(ReadAsset("field.json"));
  json enemies = json::parse(ReadAsset("enemies.json"));
  json quests = json::parse(ReadAsset("quests.json"));
  json warriors = json::parse(ReadAsset("warriors.json"));
  json shop = json::parse(ReadAsset("shop.json"));
  battle::BattleDataResult Parse() const {
    return battle::BattleDataLoader::Parse(field.dump(), enemies.dump(), quests.dump(), warriors.dump(), shop.dump());
  }
};

TEST(BattleDataLoader, ShippedDataLoads) {
  battle::BattleDataResult result = Docs{}.Parse();
  // Stops here on failure and prints the loader's message, because the next line dereferences the
  // data.
  ASSERT_TRUE(result) << result.error;
  const battle::BattleData& data = *result.data;
  EXPECT_GT(data.quests.size(), 55u);
  for (const auto& line : data.lines) EXPECT_EQ(line.levels.size(), 100u);
  EXPECT_EQ(data.field.towerSlots.size(), 4u);
  EXPECT_GE(data.rampage._cycle.size(), 5u);
  EXPECT_EQ(data.wheel.spellID.size(), 7u);
  // Every level names known groups and, when it has a boss, a known boss.
  for (const auto& quest : data.quests) {
    for (const auto& group : quest.WavePrefabs) EXPECT_TRUE(data.groups.contains(group)) << group;
    // BossPrefab is checked only for quests with a positive Boss, so the others may leave it
    // without a known kind.
    if (quest.Boss > 0) {
      EXPECT_TRUE(data.bossKinds.contains(quest.BossPrefab));
    }
  }
}

struct BrokenCase {
  const char* what;
  // A plain function pointer, so the lambdas in the case list must not capture anything.
  void (*breakIt)(Docs&);
  const char* message;
};

class BattleDataBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BattleDataBroken, NamesFileAndField) {
  Docs docs;
  GetParam().breakIt(docs);
  battle::BattleDataResult result = docs.Parse();
  EXPECT_FALSE(result);
  // The full text is compared, so changing the loader's wording, path format or index style breaks
  // these cases.
  EXPECT_EQ(result.error, GetParam().message);
}

// The cases start from the shipped files, so they depend on their contents: the group goblins_t0
// must exist, and removing one row from a table of 100 is what gives "has 99" in the expected
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleDataBroken,
    ::testing::Values(BrokenCase{"unknown enemy kind",
                                 [](Docs& d) { d.enemies["groups"]["goblins_t0"]["members"][0]["kind"] = "dragon"; },
                                 "battle/enemies.json: groups.goblins_t0.members[0].kind: no enemy kind \"dragon\""},
                      BrokenCase{"empty wave list",
                                 [](Docs& d) { d.quests["quests"][3]["WavePrefabs"] = json::array(); },
                                 "battle/quests.json: quests[3].WavePrefabs: empty"},
                      BrokenCase{"unknown group", [](Docs& d) { d.quests["quests"][7]["WavePrefabs"][1] = "nobody"; },
                                 "battle/quests.json: quests[7].WavePrefabs[1]: no group \"nobody\""},
                      BrokenCase{"missing field", [](Docs& d) { d.field["castle"].erase("health"); },
                                 "battle/field.json: castle.health: missing"},
                      BrokenCase{"wrong type", [](Docs& d) { d.shop["spells"]["prices"]["heal"] = "cheap"; },
                                 "battle/shop.json: spells.prices.heal: not an integer"},
                      BrokenCase{"short stats table", [](Docs& d) { d.warriors["lines"][1]["levels"].erase(0); },
                                 "battle/warriors.json: lines[1].levels: needs 100 rows, has 99"},
                      BrokenCase{"too few levels",
                                 [](Docs& d) {
                                   auto& q = d.quests["quests"];
                                   // Keeps the first 50 quests, which is the count the message
                                   // reports. The shipped file must hold at least that many for
                                   // the iterator to be valid.
                                   q.erase(q.begin() + 50, q.end());
                                 },
                                 "battle/quests.json: quests: needs more than 55 levels, has 50"},
                      BrokenCase{"more waves than templates", [](Docs& d) { d.quests["quests"][0]["Wave"] = 9; },
                                 "battle/quests.json: quests[0].Wave: must be 1 to the number of WavePrefabs"},
                      BrokenCase{"not an object", [](Docs& d) { d.field = json::array(); },
                                 "battle/field.json: (top): not an object"}),
    [](const auto& testCase) {
      // Test names may hold only letters, digits and underscores, so spaces are replaced. Each
      // description must stay unique and free of other punctuation.
      std::string name = testCase.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
