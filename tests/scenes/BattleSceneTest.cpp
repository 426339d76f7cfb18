// The battle scene as built from the shipped data: a run starts from the menu, groups walk
// to the castle, the defences kill, and the castle falls in the end.
#include <gtest/gtest.h>

#include "battle/BattleState.h"
#include "battle/Enemy.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "meta/GameUI.h"
#include "meta/MenuUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "scenes/BattleSceneBuilder.h"
#include "support/RuntimeFixture.h"

namespace {

class BattleSceneTest : public bktest::RuntimeFixture {
 protected:
  void SetUp() override {
    scenes::RegisterScenes();
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    Step();
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
  }
};

TEST_F(BattleSceneTest, DiagnosticRun) {
  auto* menu = engine::FindObjectOfType<meta::MenuUI>();
  ASSERT_NE(menu, nullptr);
  menu->StartGame();
  auto* castle = engine::FindObjectOfType<battle::MainBuild>();
  auto* player = engine::FindObjectOfType<battle::PlayerData>();
  auto* wallet = engine::FindObjectOfType<battle::GameWallet>();
  for (int t = 0; t < 400; t += 10) {
    RunSeconds(10);
    int live = static_cast<int>(engine::Object::FindObjectsOfType<battle::Enemy>().size());
    std::printf("t=%d level=%d castle=%d live=%d kills=%d money=%.1f\n", t + 10, player->GetLevel(), castle->health,
                live, battle::BattleState::Get().countUnit, wallet->money());
    if (battle::MainBuild::Isdead()) break;
  }
}

}  // namespace
