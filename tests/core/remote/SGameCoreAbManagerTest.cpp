#include "core/remote/SGameCoreAbManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "core/PlayerPrefsMgr.h"
#include "core/remote/SampleCoreConfig.h"
#include "platform/crypto/Base64.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

struct Triple {
  int32_t version, sub, min;
};

SampleCoreConfig Config(Triple t, int32_t gold) {
  SampleCoreConfig c(t.version, t.sub, t.min);
  c.startGold = gold;
  return c;
}

std::string Encoded(const SampleCoreConfig& c) { return crypto::Base64::Encode(nlohmann::json(c).dump()); }

using SGameCoreAbManagerTest = bktest::RuntimeFixture;

// Shipped/current config carries startGold 1, the stored/remote one 2, so the result shows which won.
TEST_F(SGameCoreAbManagerTest, VersionRules) {
  enum class Op { Load, Update };
  const struct {
    const char* name;
    Op op;
    Triple local;
    Triple other;
    int32_t family;
    bool otherWins;
  } cases[] = {
      {"stored newer and in range", Op::Load, {3, 5, 0}, {3, 7, 4}, 3, true},
      {"shipped newer than stored", Op::Load, {3, 8, 0}, {3, 7, 4}, 3, false},
      {"shipped below stored minimum", Op::Load, {3, 2, 0}, {3, 7, 4}, 3, false},
      {"shipped exactly at stored minimum", Op::Load, {3, 4, 0}, {3, 7, 4}, 3, true},
      {"app update to another family", Op::Load, {4, 1, 0}, {3, 7, 4}, 3, true},
      {"stored of a third family", Op::Load, {3, 5, 0}, {5, 7, 4}, 3, false},
      {"remote newer and in range", Op::Update, {3, 6, 0}, {3, 9, 5}, 3, true},
      {"remote minimum above current", Op::Update, {3, 6, 0}, {3, 9, 7}, 3, false},
      {"current exactly at remote minimum", Op::Update, {3, 6, 0}, {3, 9, 6}, 3, true},
      {"remote of another family", Op::Update, {3, 6, 0}, {4, 9, 0}, 3, false},
      {"no family yet takes remote's", Op::Update, {3, 6, 0}, {4, 9, 0}, 0, true},
      {"remote not newer", Op::Update, {3, 6, 0}, {3, 6, 0}, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefsMgr::SetInt(SGameCoreAbManager::PLAY_CORE_DATA_VERSION, c.family);
    PlayerPrefsMgr::SetString(SGameCoreAbManager::AB_GAME_CORE_DATA, "");
    const SampleCoreConfig local = Config(c.local, 1);
    const SampleCoreConfig other = Config(c.other, 2);
    const std::string otherText = Encoded(other);
    std::string origin = "caller's";

    SampleCoreConfig result;
    if (c.op == Op::Load) {
      PlayerPrefsMgr::SetString(SGameCoreAbManager::AB_GAME_CORE_DATA, otherText);
      result = SGameCoreAbManager::LoadFromAbGameCoreData(local, origin);
    } else {
      result = SGameCoreAbManager::UpdateAbGameCoreData(local, otherText, origin);
      EXPECT_EQ(PlayerPrefsMgr::GetString(SGameCoreAbManager::AB_GAME_CORE_DATA, ""), c.otherWins ? otherText : "");
      EXPECT_EQ(PlayerPrefsMgr::GetInt(SGameCoreAbManager::PLAY_CORE_DATA_VERSION, 0), c.family);
    }
    EXPECT_EQ(result.startGold, c.otherWins ? 2 : 1);
    EXPECT_EQ(result.GetSubVersion(), c.otherWins ? c.other.sub : c.local.sub);
    EXPECT_EQ(origin, c.otherWins ? nlohmann::json(other).dump() : "caller's");
  }
}

TEST_F(SGameCoreAbManagerTest, BadDataIsLoggedAndTheCurrentConfigKept) {
  const std::string cases[] = {
      "",
      "not base64!",
      "eyJ2ZXJzaW9uIjozfQ",  // unpadded
      crypto::Base64::Encode(std::string_view("{\"version\":3,")),
      crypto::Base64::Encode(std::string_view("null")),
      crypto::Base64::Encode(std::string_view("[1,2]")),
      crypto::Base64::Encode(std::string_view("{\"version\":\"three\",\"subVersion\":9}")),
  };
  PlayerPrefsMgr::SetInt(SGameCoreAbManager::PLAY_CORE_DATA_VERSION, 3);
  const SampleCoreConfig local = Config({3, 6, 0}, 1);
  for (const std::string& bad : cases) {
    SCOPED_TRACE(bad);
    std::string origin = "kept";
    SampleCoreConfig updated, loaded;
    ASSERT_NO_THROW(updated = SGameCoreAbManager::UpdateAbGameCoreData(local, bad, origin));
    PlayerPrefsMgr::SetString(SGameCoreAbManager::AB_GAME_CORE_DATA, bad);
    ASSERT_NO_THROW(loaded = SGameCoreAbManager::LoadFromAbGameCoreData(local, origin));
    EXPECT_EQ(updated.startGold, 1);
    EXPECT_EQ(loaded.startGold, 1);
    EXPECT_EQ(origin, "kept");
  }
}

TEST_F(SGameCoreAbManagerTest, FamilyIsRecordedOnce) {
  EXPECT_EQ(SGameCoreAbManager::GetGameCoreVersion(), 0);
  SGameCoreAbManager::SaveGameCoreVersion(Config({3, 1, 0}, 0));
  SGameCoreAbManager::SaveGameCoreVersion(Config({4, 1, 0}, 0));
  EXPECT_EQ(SGameCoreAbManager::GetGameCoreVersion(), 3);
}

}  // namespace
}  // namespace Master
