// The battle scene as built from the shipped data: a run left to the defences alone ends with
// the castle fallen after a while; broken scene data stops the start with its file and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/BattleState.h"
#include "battle/Enemy.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "meta/MenuUI.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "scenes/BattleSceneBuilder.h"
#include "support/RuntimeFixture.h"

namespace {

class BattleSceneTest : public bktest::RuntimeFixture {};

TEST_F(BattleSceneTest, UnaidedDefencesHoldForOverAMinuteThenTheCastleFalls) {
  scenes::RegisterScenes();
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  Step();
  engine::Object::FindObjectOfType<meta::MenuUI>()->StartGame();
  // Minus one means "not fallen yet". It also keeps the loop going, so the loop ends on the frame
  // in which the castle falls.
  float fellAt = -1;
  size_t mostAlive = 0;
  // A limit of 36000 steps, ten minutes at 60 a second, so a castle that holds out fails the
  // assertion below instead of hanging the test.
  for (int frame = 0; frame < 600 * 60 && fellAt < 0; ++frame) {
    Step();
    // The search over objects runs on every 60th frame only. A peak between two samples goes
    // unseen, so mostAlive is a lower bound.
    if (frame % 60 == 0) mostAlive = std::max(mostAlive, engine::Object::FindObjectsOfType<battle::Enemy>().size());
    if (battle::MainBuild::Isdead()) fellAt = engine::Time::time();
  }
  ASSERT_GT(fellAt, 0) << "the castle never fell";
  EXPECT_GT(fellAt, 60);
  EXPECT_GT(battle::BattleState::Get().countUnit, 50);
  EXPECT_GT(mostAlive, 10u);
  EXPECT_GE(engine::Object::FindObjectOfType<battle::PlayerData>()->GetRecordLevel(), 3);
}

TEST(BattleSceneData, BrokenDataStopsTheStartNamingFileAndField) {
  bktest::FreshSystemState fresh;
  bktest::TempDir assets;
  bktest::TempDir data;
  std::filesystem::create_directories(assets.path() / "battle");
  for (const char* file : {"field.json", "enemies.json", "quests.json", "warriors.json", "shop.json"}) {
    std::filesystem::copy_file(std::filesystem::path(BK_ASSETS_DIR) / "battle" / file, assets.path() / "battle" / file);
  }
  // A group naming a kind that does not exist.
  {
    // The stream is closed before the same path is opened for writing further down.
    std::ifstream in(assets.path() / "battle" / "enemies.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t at = text.find("\"kind\": \"goblin\"");
    ASSERT_NE(at, std::string::npos);
    // The 16 characters are the whole searched text, quotes included: 6 for the key, 2 for the
    // colon and space, 8 for the value.
    text.replace(at, 16, "\"kind\": \"wyvern\"");
    // The temporary stream is flushed and closed at the end of this statement, before the runtime
    // reads the file.
    std::ofstream(assets.path() / "battle" / "enemies.json") << text;
  }
  // Declared after the two directories, so it is destroyed before they are.
  engine::Runtime runtime({.dataDir = data.path(), .assetsDir = assets.path()});
  engine::LogCapture log;
  scenes::RegisterScenes();
  // The load itself still reports success. The broken data shows in the absent QuestManager, in
  // lastError and in the log.
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  runtime.Step(1.0f / 60);
  EXPECT_EQ(engine::Object::FindObjectOfType<battle::QuestManager>(), nullptr);
  // Two separate searches leave the part between "groups." and ".kind" open, so the position of
  // the goblin group in the file does not matter.
  EXPECT_NE(scenes::BattleSceneBuilder::lastError().find("battle/enemies.json: groups."), std::string::npos);
  EXPECT_NE(scenes::BattleSceneBuilder::lastError().find(".kind: no enemy kind \"wyvern\""), std::string::npos);
  EXPECT_TRUE(log.Contains("Battle scene not built: battle/enemies.json"));
}

}  // namespace
