// The meta tables: the shipped files read, their prices follow the charge, and a broken file
// is refused with the file and field named.
#include <gtest/gtest.h>

#include <string>

#include "meta/MetaState.h"
#include "meta/data/MetaData.h"
#include "support/RuntimeFixture.h"

namespace {

// Checks the loaded tables twice over: the shipped files as MetaState reads them, and small JSON
// texts handed straight to the parser. The second test starts from a pair of texts that parses,
// then breaks one thing per case and compares the whole error, which gives the file, the path to
// the field and the reason.
class MetaDataTest : public bktest::RuntimeFixture {};

TEST_F(MetaDataTest, ShippedTablesHoldSixtyLevelsPricedAsCharged) {
  const meta::MetaData* data = meta::MetaState::Data();
  ASSERT_NE(data, nullptr) << meta::MetaState::Get().dataError;
  ASSERT_EQ(data->research.size(), meta::MetaDataLoader::Bonuses().size());
  for (const meta::ResearchData& row : data->research) {
    ASSERT_EQ(row.Price.size(), 60u);
    // The price rises by 250 a level, from 250 at level 0 to 15000 at level 59.
    for (int32_t level = 0; level < 60; ++level) EXPECT_EQ(row.Price[static_cast<size_t>(level)], 250 * level + 250);
  }
  EXPECT_EQ(data->generalSpellTimers.size(), 2u);
}

TEST(MetaDataParse, BrokenTablesNameFileAndField) {
  // A JSON array of sixty ones, the entry count the parser demands of a per-level list.
  const std::string levels = "[" + [] {
    std::string list;
    for (int i = 0; i < 60; ++i) list += (i ? ",1" : "1");
    return list;
  }() + "]";
  auto research = [&](const std::string& row) {
    return R"({"research":[)" + row + R"(],"catapultAttack":)" + levels + "}";
  };
  const std::string good = R"({"Id":0,"bonus":"TapDamage","TimeResearch":)" + levels + R"(,"Price":)" + levels +
                           R"(,"gemPrice":)" + levels + "}";
  const std::string boosts = R"({"generalSpellTimers":[60,60]})";
  // The unbroken pair must parse first; otherwise the cases below could fail for a reason they
  // don't mean to test.
  ASSERT_TRUE(meta::MetaDataLoader::Parse(research(good), boosts))
      << meta::MetaDataLoader::Parse(research(good), boosts).error;
  struct Case {
    std::string research;
    std::string boosts;
    std::string error;
  };
  // Checking stops at the first bad field: a row with only an Id also lacks its lists, yet just
  // the bonus is named. Indexes count from 0, so the second of two rows sharing Id 0 is reported
  // as research[1], and a boost length of 0 in second place as generalSpellTimers[1].
  const Case cases[] = {
      {"{", boosts, "meta/research.json: not JSON"},
      {research(R"({"Id":0})"), boosts, "meta/research.json.research[0].bonus: missing"},
      {research(R"({"Id":0,"bonus":"Fly"})"), boosts,
       "meta/research.json.research[0].bonus: not one of the bonus names"},
      {research(R"({"Id":0,"bonus":"TapDamage","TimeResearch":[1,2]})"), boosts,
       "meta/research.json.research[0].TimeResearch: 2 entries, want 60"},
      {research(good + "," + good), boosts, "meta/research.json.research[1].Id: 0 used twice"},
      {research(good), R"({"generalSpellTimers":[60,0]})", "meta/boosts.json.generalSpellTimers[1]: out of range"},
      {research(good), R"({})", "meta/boosts.json.generalSpellTimers: missing"},
  };
  for (const Case& c : cases) EXPECT_EQ(meta::MetaDataLoader::Parse(c.research, c.boosts).error, c.error);
}

}  // namespace
