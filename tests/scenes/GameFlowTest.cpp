// The battle scene's flow as a player meets it: the menu, the labels of the battle screen,
// pause, death, the continue, restarts and the way to the base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "meta/GameUI.h"
#include "meta/MenuUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BattleSceneBuilder.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::PlayerPrefs;

class GameFlowTest : public bktest::RuntimeFixture {
 protected:
  void SetUp() override {
    // Each hook call becomes one line of words, such as "start normal 1 1" for type, level and
    // game count. The hooks are in place before the scene loads.
    battle::BattleHooks& hooks = battle::BattleHooks::Get();
    hooks.levelStart = [this](const char* type, int32_t level, int32_t games) {
      events.push_back(std::string("start ") + type + " " + std::to_string(level) + " " + std::to_string(games));
    };
    hooks.levelFinish = [this](int32_t level, const char* result, int32_t games, float) {
      events.push_back(std::string("finish ") + result + " " + std::to_string(level) + " " + std::to_string(games));
    };
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before the move, since the audio system owns the backend
    // afterwards. It is valid only while that system keeps the backend.
    sound = backend.get();
    runtime->audio().UseBackend(std::move(backend));
    scenes::RegisterScenes();
    Load(0);
  }
  void Load(int index) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(index));
    Step();
  }
  // The product is cut to a whole number of steps: 2.5 seconds give 150, and 0.01 seconds give
  // none.
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
  }
  static std::string Label(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object != nullptr ? object->GetComponent<engine::Text>()->text() : "<none>";
  }
  // A finger on the button, through the event system, in the next frame.
  void Press(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    // The place and the click count are read before the tap, because the press may close the
    // window or load another scene.
    const engine::Rect rect = object->GetComponent<engine::Image>()->rect();
    const int clicks = object->GetComponent<engine::Button>()->clickCount();
    engine::Input::InjectTap(rect.center());
    Step();
    Step();
    // The old pointer is used again only if the same object is still found under that name.
    // StartButton, for one, takes the menu away, and then its count is not checked.
    if (engine::GameObject::Find(name) == object) {
      ASSERT_EQ(object->GetComponent<engine::Button>()->clickCount(), clicks + 1) << name;
    }
  }
  template <class T>
  static T* Get() {
    return engine::Object::FindObjectOfType<T>();
  }
  static battle::BattleState& state() { return battle::BattleState::Get(); }
  // Lets the castle fall at once.
  void FellCastle() {
    // Far above the 45 health that a continued castle has, so one hit is enough. The step after it
    // lets the scene react before the test looks.
    Get<battle::MainBuild>()->TakeDamage(100000);
    Step();
  }

  std::vector<std::string> events;
  engine::RecordingAudioBackend* sound = nullptr;
};

TEST_F(GameFlowTest, StartFromTheMenuShowsTheBattleScreenWithItsLabels) {
  EXPECT_FALSE(state().IsGame);
  EXPECT_EQ(state().gameCouner, 1);  // absent: 1
  Press("StartButton");
  Step();
  EXPECT_TRUE(state().IsGame);
  EXPECT_NE(engine::GameObject::Find("GameUI"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("MenuUI"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"start normal 1 1"}));
  EXPECT_EQ(sound->Count(engine::AudioRecord::Kind::Play), 1u);  // the start effect (index 7)
  EXPECT_EQ(Label("Money"), "1500");
  EXPECT_EQ(Label("Gems"), "10");
  EXPECT_EQ(Label("Level"), "1");
  // SetMoney adds to the balance: 1500 + 0.6 is 1500.6, and the label shows 1501, so it rounds
  // instead of cutting. No frame runs in between, so the label is updated within the call.
  Get<battle::GameWallet>()->SetMoney(0.6f);
  EXPECT_EQ(Label("Money"), "1501");
  Get<battle::PlayerData>()->SetLevel();
  EXPECT_EQ(Label("Level"), "2");
}

TEST_F(GameFlowTest, GroupsAppearAndKillsAreCounted) {
  Press("StartButton");
  RunSeconds(40);
  EXPECT_GT(state().countUnit, 0);
  // Counter and label are read with no step between them, so a kill cannot fall between the two.
  EXPECT_EQ(Label("Kills"), std::to_string(state().countUnit));
  EXPECT_GE(Get<battle::PlayerData>()->GetLevel(), 3);
}

TEST_F(GameFlowTest, PauseFollowsTheSpeedBoostAndDeathResetsIt) {
  Press("StartButton");
  // Both values are set by hand. Pausing puts the engine's scale to 0, so the 2 expected after
  // resuming has to come from a remembered value.
  state().TimeScaleValue = 2;
  engine::Time::timeScale(2);
  Press("PauseButton");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // This press happens while the time scale is 0, so the buttons must work without scaled time
  // moving on.
  Press("ResumeButton");
  EXPECT_EQ(engine::Time::timeScale(), 2);
  FellCastle();
  // Death puts both back to 1. If only the engine's scale were reset, a later pause and resume
  // could bring the boost back.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(state().TimeScaleValue, 1);
  EXPECT_EQ(Label("DeadLevel"), "Level 1");
  EXPECT_EQ(events.back(), "finish lose 1 1");
}

TEST_F(GameFlowTest, ContinueResumesTheSameLevelAndQuestInAFreshSceneWithoutTheMenu) {
  Press("StartButton");
  RunSeconds(25);
  // Copied as plain numbers, since the continue builds a fresh scene and the objects they are read
  // from do not last.
  const int32_t level = Get<battle::PlayerData>()->GetLevel();
  const int32_t quest = Get<battle::QuestManager>()->_waveLevel;
  ASSERT_GT(level, 0);
  FellCastle();
  // Drops the "start" and "finish lose" lines, so the empty list expected below shows that a
  // continue reports neither a start nor a finish.
  events.clear();
  Press("ContinueButton");
  Step();
  Step();
  EXPECT_FALSE(battle::MainBuild::Isdead());
  EXPECT_EQ(Get<battle::MainBuild>()->health, 45);
  EXPECT_EQ(Get<battle::PlayerData>()->GetLevel(), level);
  EXPECT_EQ(Get<battle::QuestManager>()->_waveLevel, quest);
  EXPECT_EQ(state().ContinueCounter, 1);
  EXPECT_TRUE(state().IsGame);
  EXPECT_TRUE(events.empty());
  // The values carried over are used up by the continue. Keys left behind could leak into a later
  // start.
  EXPECT_FALSE(PlayerPrefs::HasKey("_waveLevelContinue"));
  EXPECT_FALSE(PlayerPrefs::HasKey("tempLevel"));
  // A later normal start begins the count again.
  FellCastle();
  Press("RestartButton");
  Step();
  Press("StartButton");
  // The count is 0 only after going through the menu. The continue above had raised it to 1.
  EXPECT_EQ(state().ContinueCounter, 0);
}

TEST_F(GameFlowTest, RestartsCountGamesAndOneOfThemSkipsTheMenu) {
  Press("StartButton");
  FellCastle();
  Press("RestartButton");  // id 2: the menu, and a "restart" event
  Step();
  // The stored count is already 2, while the event still says 1: it reports the game that has just
  // ended, not the next one.
  EXPECT_EQ(PlayerPrefs::GetInt("gameCouner"), 2);
  EXPECT_EQ(events.back(), "finish restart 1 1");
  EXPECT_FALSE(state().IsGame);
  Press("StartButton");
  Press("PauseButton");
  Press("PauseRestartButton");  // id 1: straight into play
  Step();
  Step();
  // StartButton was not pressed after this restart, so play began without the menu. The game count
  // still rose from 2 to 3.
  EXPECT_TRUE(state().IsGame);
  EXPECT_EQ(PlayerPrefs::GetInt("gameCouner"), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("NextLevel"));
}

TEST_F(GameFlowTest, WinWindowPaysDoubledRewardAndTheBaseLeadsBack) {
  Press("StartButton");
  auto* ui = Get<meta::GameUI>();
  // Called directly, so the window opens without a battle having to be won first.
  ui->PlayerWinner(100, 3);
  Press("DoubleReward");
  EXPECT_EQ(Label("MoneyReward"), std::to_string(Get<battle::QuestManager>()->currentQuest().money * 2));
  Press("BackToBase");
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  // 1500 at the start plus 200 makes 1700, while the gems go from 10 to 13: the money is doubled,
  // the gems are not. The cast drops a fraction, if there is one.
  EXPECT_EQ(static_cast<int>(PlayerPrefs::GetFloat("_money")), 1700);
  EXPECT_EQ(PlayerPrefs::GetInt("_gems"), 13);
  Press("ToBattle");
  // Waits up to 20 frames and stops as soon as scene 0 is active, so the test does not depend on
  // how many frames the way back takes.
  for (int i = 0; i < 20 && engine::SceneManager::GetActiveScene().buildIndex != 0; ++i) Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
}

}  // namespace
