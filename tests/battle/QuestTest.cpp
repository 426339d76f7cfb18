// The level and wave controller, the wallet and the castle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTestKit.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Color32.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::PlayerPrefs;

// Drives the controller that spawns waves and raises the level, then checks the wallet and the
// castle it works beside. The quest fixture builds a table of levels, named templates and numbered
// spawn points, activates the controller and finally sets the playing flag. Tests step frame by
// frame, recognise spawned objects by their clone names and read the spawn point from the x
// position. The wallet tests create wallets by hand, because what is already stored decides how a
// wallet starts. The castle tests let a boss or an enemy reach it and compare its health.
class QuestTest : public bktest::BattleFixture {
 protected:
  // Templates named "A", "B", "C", ... and a boss "Boss"; `points` spawn points.
  void MakeQuests(int32_t levels, int32_t wave, int32_t boss, int points = 10) {
    MakeGame();
    engine::GameObject* object = engine::GameObject::Create("QuestManager");
    // The controller stays inactive until its points and quest table are filled.
    object->SetActive(false);
    quests = object->AddComponent<battle::QuestManager>();
    for (int i = 0; i < points; ++i) {
      engine::GameObject* point = engine::GameObject::Create("Point");
      // Each point's x is its index, so a clone's x tells which point it came from.
      point->transform()->position({static_cast<float>(i), 0, 50});
      quests->_points.push_back(point->transform());
    }
    engine::GameObject* bossTemplate = Template("Boss");
    for (int32_t level = 0; level < levels; ++level) {
      battle::Quest quest;
      quest.Wave = wave;
      quest.Boss = boss;
      // The reward encodes the level: 100 for level 0, 101 for level 1.
      quest.money = 100 + level;
      // Waves are named by letter, so the third (w = 2) uses "C". A lookup for "C(Clone)" cannot
      // match the template itself.
      for (int32_t w = 0; w < wave; ++w)
        quest.WavePrefabs.push_back(Template(std::string(1, static_cast<char>('A' + w))));
      quest.BossPrefab = bossTemplate;
      quests->_quest.push_back(quest);
    }
    object->SetActive(true);
    state().IsGame = true;
  }

  engine::GameObject* Template(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    return object;
  }

  // One sighting of a clone: the frame it was first found in, its name then, and the x of its
  // spawn point.
  struct Spawn {
    int frame;
    std::string name;
    float x;
  };
};

TEST_F(QuestTest, ThreeWavesWithABossSpawnInPairsTwoSecondsApart) {
  MakeQuests(60, 3, 1);
  std::vector<Spawn> spawns;
  int levelUpFrame = -1;
  // The limit of 900 frames, 15 s at 60 frames a second, ends the loop even if the level never
  // rises.
  for (int i = 0; i < 15 * 60 && levelUpFrame < 0; ++i) {
    Step();
    for (const char* name : {"A(Clone)", "B(Clone)", "C(Clone)", "Boss(Clone)"}) {
      if (engine::GameObject* clone = engine::GameObject::Find(name)) {
        spawns.push_back({engine::Time::frameCount(), name, clone->transform()->position().x});
        // Renaming a clone once it is recorded lets the next search by that name find a newer one
        // instead of the same object.
        clone->name("seen");
      }
    }
    if (player->GetLevel() == 1) levelUpFrame = engine::Time::frameCount();
  }
  // Three waves of two plus one boss make seven. The checks below index up to 6, so a shorter list
  // must stop the test.
  ASSERT_EQ(spawns.size(), 7u);
  std::vector<std::string> names;
  for (const Spawn& s : spawns) names.push_back(s.name);
  // The boss comes with the first C (found after it in the same frame).
  EXPECT_EQ(names, (std::vector<std::string>{"A(Clone)", "A(Clone)", "B(Clone)", "B(Clone)", "C(Clone)", "Boss(Clone)",
                                             "C(Clone)"}));
  EXPECT_EQ(spawns[5].frame, spawns[4].frame);
  EXPECT_FLOAT_EQ(spawns[5].x, spawns[4].x);
  // Two seconds apart, first one in the first playing frame, at point 1, 2, 3 ...
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(spawns[i].frame - spawns[i - 1].frame, 120) << i;
  EXPECT_EQ(spawns[0].x, 1);
  EXPECT_EQ(spawns[1].x, 2);
  // The level goes up in the frame after the one that saw the second C.
  EXPECT_EQ(levelUpFrame, spawns[6].frame + 1);
}

// Six waves of two give twelve spawns over ten points. The first uses index 1, the tenth wraps to
// 0, and the count runs on across waves without starting again.
TEST_F(QuestTest, SpawnPointsRotateFromOneAndWrap) {
  MakeQuests(60, 6, 0, 10);
  std::vector<float> xs;
  for (int i = 0; i < 30 * 60 && xs.size() < 12; ++i) {
    Step();
    for (char c = 'A'; c <= 'F'; ++c) {
      if (engine::GameObject* clone = engine::GameObject::Find(std::string(1, c) + "(Clone)")) {
        xs.push_back(clone->transform()->position().x);
        clone->name("seen");
      }
    }
  }
  EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

// The table holds levels 0 to 59. Levels 60 to 99 must each land on an entry from 55 to 59, though
// which one is left open; 59 is still inside the table and plays itself.
TEST_F(QuestTest, LevelsBeyondTheTablePlayAQuestFrom55On) {
  MakeQuests(60, 1, 0);
  Step();
  for (int i = 0; i < 40; ++i) {
    player->level = 60 + i;
    quests->CheckWaveLevel();
    EXPECT_GE(quests->_waveLevel, 55);
    EXPECT_LT(quests->_waveLevel, 60);
  }
  player->level = 59;
  quests->CheckWaveLevel();
  EXPECT_EQ(quests->_waveLevel, 59);
}

TEST_F(QuestTest, ALivingBossBlocksTheNextBoss) {
  MakeQuests(60, 1, 1);
  RunSeconds(0.1f);
  ASSERT_EQ(quests->_tempBoos, 1);
  RunSeconds(6);  // the next boss levels come and go
  EXPECT_GE(player->GetLevel(), 2);
  EXPECT_EQ(quests->_tempBoos, 1);
  // The boss template is a bare object that cannot report its own death, so the test does it. The
  // next 4.5 s are long enough for another boss level to bring the count back to 1.
  quests->BossDead();
  RunSeconds(4.5f);
  EXPECT_EQ(quests->_tempBoos, 1);
}

// Three seconds with the playing flag off spawn nothing. Once the castle has fallen, waves still
// appear but the level noted beforehand must not move.
TEST_F(QuestTest, NothingSpawnsOnTheMenuAndLevelsStopWhenTheCastleFalls) {
  MakeQuests(60, 1, 0);
  state().IsGame = false;
  RunSeconds(3);
  EXPECT_EQ(engine::GameObject::Find("A(Clone)"), nullptr);
  state().IsGame = true;
  MakeCastle(1)->TakeDamage(5);
  const int32_t level = player->GetLevel();
  RunSeconds(6);
  EXPECT_NE(engine::GameObject::Find("A(Clone)"), nullptr);  // spawning goes on
  EXPECT_EQ(player->GetLevel(), level);
}

TEST_F(QuestTest, DoubledWinRewardLabel) {
  MakeQuests(60, 1, 0);
  engine::GameObject* label = engine::GameObject::Create("Reward");
  quests->_moneyReward = label->AddComponent<engine::Text>();
  Step();
  quests->AdsX2WinMoneyText();
  // The first level's reward is 100, so doubling shows 200.
  EXPECT_EQ(quests->_moneyReward->text(), "200");
  EXPECT_EQ(quests->_moneyReward->color(), engine::Color32(240, 117, 255, 255));
}

TEST_F(QuestTest, RecordLevelIsKept) {
  MakeGame();
  PlayerPrefs::SetInt("recordLevel", 3);
  // The record was stored after the player had been created, so Awake is called by hand to load it
  // again.
  player->Awake();
  player->level = 3;
  player->SetLevel();
  EXPECT_EQ(PlayerPrefs::GetInt("recordLevel"), 4);
  // Going up from level 0 gives a level below the record, which must stay at 4 rather than be
  // overwritten.
  player->level = 0;
  player->SetLevel();
  EXPECT_EQ(PlayerPrefs::GetInt("recordLevel"), 4);
}

class WalletTest : public bktest::BattleFixture {};

// The second wallet starts from the same stored values. Finding the first-start mark, it loads
// 1500 and 10 instead of granting them again, which would give 3000 and 20.
TEST_F(WalletTest, FirstStartGrantsOnceAndChangesAreStored) {
  engine::GameObject* game = engine::GameObject::Create("Game");
  auto* first = game->AddComponent<battle::GameWallet>();
  Step();
  EXPECT_EQ(first->GetMoney(), 1500);
  EXPECT_EQ(first->GetGems(), 10);
  EXPECT_EQ(PlayerPrefs::GetInt("firstStart"), 1);
  engine::GameObject* again = engine::GameObject::Create("Game2");
  auto* second = again->AddComponent<battle::GameWallet>();
  Step();
  EXPECT_EQ(second->GetMoney(), 1500);
  EXPECT_EQ(second->GetGems(), 10);
}

TEST_F(WalletTest, FractionsAreKeptAndTheWholePartIsRead) {
  // With the mark already set there is no starting grant, so the sums begin at zero.
  PlayerPrefs::SetInt("firstStart", 1);
  wallet = engine::GameObject::Create("Game")->AddComponent<battle::GameWallet>();
  std::vector<float> seen;
  wallet->MoneyChange->AddListener([&seen](float money) { seen.push_back(money); });
  wallet->SetMoney(1);
  // The balance becomes 1 - 0.4 = 0.6. It is stored with its fraction, while the whole-number
  // reading drops it and gives 0. Both changes reach the listener, the negative one too.
  wallet->SetMoney(-0.4f);
  EXPECT_NEAR(PlayerPrefs::GetFloat("_money"), 0.6f, 1e-6);
  EXPECT_EQ(wallet->GetMoney(), 0);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WalletTest, SetGemsMirrorsToTheAccountOnlyWhenLoggedInAndSetGems2Never) {
  PlayerPrefs::SetInt("firstStart", 1);
  wallet = engine::GameObject::Create("Game")->AddComponent<battle::GameWallet>();
  std::vector<int32_t> saved;
  bool loggedIn = false;
  // The lambda reads the local by reference, so changing it below changes the answer for later
  // calls.
  battle::BattleHooks::Get().isLoggedIn = [&loggedIn] { return loggedIn; };
  battle::BattleHooks::Get().saveGems = [&saved](int32_t gems) { saved.push_back(gems); };
  wallet->SetGems(5);
  loggedIn = true;
  wallet->SetGems(5);
  wallet->SetGems2(42);
  // The first 5 gems arrive while logged out and are not sent. The next call sends the new total,
  // 10, not the 5 added. SetGems2 replaces the amount with 42 and sends nothing.
  EXPECT_EQ(saved, (std::vector<int32_t>{10}));
  EXPECT_EQ(wallet->GetGems(), 42);
  EXPECT_EQ(PlayerPrefs::GetInt("_gems"), 42);
}

class CastleTest : public bktest::BattleFixture {};

// A boss standing at the castle takes its last point within 0.2 s. Later damage is ignored, so
// health stays at 0 instead of becoming negative.
TEST_F(CastleTest, BossAtOneHealthEndsTheRunOnce) {
  MakeGame();
  MakeCastle(1);
  engine::GameObject* label = engine::GameObject::Create("Label");
  castle->_healthDisplayText = label->AddComponent<engine::Text>();
  MakeBoss(1000, {0, 0, 0});
  RunSeconds(0.2f);
  EXPECT_EQ(castle->health, 0);
  EXPECT_EQ(castle->_healthDisplayText->text(), "0");
  EXPECT_TRUE(battle::MainBuild::Isdead());
  castle->TakeDamage(50);
  EXPECT_EQ(castle->health, 0);
}

// The cost is one point whatever health the enemy still had: 30 health left, but the castle goes
// from 10 to 9.
TEST_F(CastleTest, EnemyReachingTheWallDiesAndCostsOne) {
  MakeGame();
  MakeCastle(10);
  battle::Enemy* enemy = MakeEnemy(30, {0, 0, 0});
  RunSeconds(0.2f);
  EXPECT_TRUE(enemy->isdead);
  EXPECT_EQ(castle->health, 9);
}

}  // namespace
