// A seeded headless run is reproducible: the same seed gives the same battle, frame for frame.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "meta/MenuUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "scenes/BattleSceneBuilder.h"
#include "support/RuntimeFixture.h"

namespace {

// What a run looks like after 90 s of play with this seed.
std::string SeededTrace(uint64_t seed) {
  // Every call gets fresh state and a data directory of its own, so what one run saves cannot
  // change the next.
  bktest::FreshSystemState fresh;
  bktest::TempDir data;
  std::string trace;
  {
    // The clock starts at a fixed time and the seed is the one input that differs between calls.
    // The inner block ends the runtime before its data directory goes.
    engine::Runtime runtime({.dataDir = data.path(),
                             .assetsDir = BK_ASSETS_DIR,
                             .clock = std::make_shared<engine::ManualClock>(bktest::kFixtureStartMillis),
                             .seed = seed});
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    runtime.Step(1.0f / 60);
    engine::Object::FindObjectOfType<meta::MenuUI>()->StartGame();
    for (int second = 0; second < 90; ++second) {
      // One second of play in frames of equal length, whatever the speed of the machine.
      runtime.RunFor(1, 1.0f / 60);
      const auto* castle = engine::Object::FindObjectOfType<battle::MainBuild>();
      // One "kills/health/money" entry per second, 90 in all, so a difference midway shows even if
      // both runs end alike.
      trace += std::to_string(battle::BattleState::Get().countUnit) + "/" + std::to_string(castle->health) + "/" +
               std::to_string(engine::Object::FindObjectOfType<battle::GameWallet>()->money()) + " ";
    }
  }
  return trace;
}

TEST(SeededRun, SameSeedSameBattle) {
  const std::string first = SeededTrace(42);
  EXPECT_EQ(first, SeededTrace(42));
  // Without this check, a run that ignored its seed would pass too.
  EXPECT_NE(first, SeededTrace(43));
}

}  // namespace
