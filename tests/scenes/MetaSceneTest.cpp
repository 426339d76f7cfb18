// The meta game in the battle scene: research bought through the player's operations keeps
// running across the restart's scene reload, and the menu's start reaches the analytics hook.
#include <gtest/gtest.h>

#include "battle/BattleState.h"
#include "meta/AppMetEvents.h"
#include "meta/GameUI.h"
#include "meta/MenuUI.h"
#include "meta/MetaOperations.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "scenes/BattleSceneBuilder.h"
#include "support/RuntimeFixture.h"

namespace {

using meta::MetaOperations;

class MetaSceneTest : public bktest::RuntimeFixture {
 protected:
  void SetUp() override {
    scenes::RegisterScenes();
    ASSERT_TRUE(engine::SceneManager::LoadScene(0)) << scenes::BattleSceneBuilder::lastError();
    Step();
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
  }
};

TEST_F(MetaSceneTest, ResearchRunsOnAcrossTheRestartAndTheStartIsReported) {
  ASSERT_FLOAT_EQ(MetaOperations::Money(), 1500);  // the first-start grant
  ASSERT_TRUE(MetaOperations::BuyResearch(MetaOperations::kTap));
  EXPECT_FLOAT_EQ(MetaOperations::Money(), 1250);
  const float length = MetaOperations::ResearchTimeLeft(MetaOperations::kTap);
  engine::Object::FindObjectOfType<meta::MenuUI>()->StartGame();
  Step();
  EXPECT_EQ(engine::Object::FindObjectOfType<meta::AppMetEvents>()->lastEvent.at("level_type"), "normal");
  RunSeconds(5);
  engine::Object::FindObjectOfType<meta::GameUI>()->RestartGame(0);
  Step();
  EXPECT_TRUE(MetaOperations::IsResearching(MetaOperations::kTap));
  EXPECT_NEAR(MetaOperations::ResearchTimeLeft(MetaOperations::kTap), length - 5, 1.1f);
  EXPECT_FALSE(MetaOperations::BuyLineUpgrade(7));  // no such line
  EXPECT_TRUE(MetaOperations::BuyLineUpgrade(0));
  EXPECT_EQ(MetaOperations::LineLevel(0), 1);
}

}  // namespace
