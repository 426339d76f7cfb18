// Warriors (equipment look, stats rows, rampage, death) and the tower slots.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/BattleTestKit.h"
#include "battle/ButtonInfo.h"
#include "battle/Tower.h"
#include "battle/TowerWrapper.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

class WarriorTest : public bktest::BattleFixture {
 public:
  // Gives the warrior four hidden pieces, sets its level directly and applies the look once, so
  // the pieces active afterwards were switched on by CheckWarriorAmmunition.
  battle::WarriorAttack_1* Equipped(int32_t id, int32_t level) {
    battle::WarriorAttack_1* warrior = MakeWarrior({static_cast<float>(id) * 5, 0, 0}, 40, 7, id);
    for (auto*& piece : warrior->_warriorAmmunition) {
      piece = engine::GameObject::Create("Piece");
      piece->SetActive(false);
    }
    warrior->warriorLevel = level;
    warrior->CheckWarriorAmmunition();
    return warrior;
  }
  static std::array<bool, 4> Pieces(const battle::WarriorAttack_1& warrior) {
    std::array<bool, 4> on{};
    for (size_t i = 0; i < 4; ++i) on[i] = warrior._warriorAmmunition[i]->activeSelf();
    return on;
  }
};

struct LookCase {
  int32_t id;
  std::array<bool, 4> before;  // pieces at level 6
  std::array<bool, 4> after;   // after one level up to 7
};

class EquipmentLook : public WarriorTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(EquipmentLook, LevelSixToSeven) {
  battle::WarriorAttack_1* warrior = Equipped(GetParam().id, 6);
  EXPECT_EQ(Pieces(*warrior), GetParam().before);
  warrior->UpgradeWarriors();
  EXPECT_EQ(warrior->warriorLevel, 7);
  EXPECT_EQ(Pieces(*warrior), GetParam().after);
  EXPECT_EQ(PlayerPrefs::GetInt("warriorLevel" + std::to_string(GetParam().id)), 7);
}

// The look depends on the id as well as the level: at level 7, id 12 shows pieces 1 and 2, while
// id 40 shows piece 2 alone.
INSTANTIATE_TEST_SUITE_P(Schemes, EquipmentLook,
                         ::testing::Values(LookCase{12, {true, true, false, false}, {false, true, true, false}},
                                           LookCase{40, {false, true, false, false}, {false, false, true, false}}));

// Level 10 is the ceiling: the upgrade leaves the number alone, yet the key for id 3 must still
// hold 10 afterwards.
TEST_F(WarriorTest, TopLevelStaysTenButStillStores) {
  battle::WarriorAttack_1* warrior = Equipped(3, 10);
  warrior->UpgradeWarriors();
  EXPECT_EQ(warrior->warriorLevel, 10);
  EXPECT_EQ(PlayerPrefs::GetInt("warriorLevel3"), 10);
}

TEST_F(WarriorTest, RampageMultipliesTheLevelStatsAndTheRowRestoresThem) {
  battle::WarriorAttack_1* warrior = MakeWarrior({}, 40, 7);
  // The factor applies to the values the warrior was made with: 40 * 2.5 = 100 health, and 7 * 2.5
  // = 17.5 attack, which loses its fraction and becomes 17.
  warrior->Rampage(2.5f);
  EXPECT_FLOAT_EQ(warrior->_health, 100);
  EXPECT_EQ(warrior->_attack, 17);
  EXPECT_TRUE(warrior->_isRampage);
  // The last argument is 0, so this is an ordinary stats row; on a living warrior it still
  // replaces the boosted health and ends the rampage.
  warrior->CheckStats(40, 7, 1, 0);
  EXPECT_FLOAT_EQ(warrior->_health, 40);
  EXPECT_FALSE(warrior->_isRampage);
}

TEST_F(WarriorTest, DeadWarriorComesBackOnlyWithAFullRestore) {
  battle::WarriorAttack_1* warrior = MakeWarrior({}, 40, 7);
  warrior->TakeDamage(45);
  EXPECT_TRUE(warrior->isdead);
  EXPECT_FALSE(warrior->_boxCollider->enabled());
  // A row without the restore flag does not touch a dead warrior, so its attack stays 7 instead of
  // 9.
  warrior->CheckStats(60, 9, 1, 0);
  EXPECT_TRUE(warrior->isdead);
  EXPECT_EQ(warrior->_attack, 7);
  warrior->CheckStats(60, 9, 1, 1);
  EXPECT_FALSE(warrior->isdead);
  EXPECT_TRUE(warrior->_boxCollider->enabled());
  EXPECT_EQ(warrior->_startAttack, 9);
}

TEST_F(WarriorTest, StoredLevelAndEnableFlagAreRead) {
  PlayerPrefs::SetInt("warriorLevel5", 4);
  PlayerPrefs::SetInt("warriorEnable5", 1);
  engine::GameObject* object = engine::GameObject::Create("Warrior");
  // The object stays inactive until the id is set, because the level and enable keys contain the
  // id and are read on activation.
  object->SetActive(false);
  auto* warrior = object->AddComponent<battle::WarriorAttack_1>();
  warrior->id = 5;
  object->SetActive(true);
  EXPECT_EQ(warrior->warriorLevel, 4);
  EXPECT_EQ(warrior->warriorEnable, 1);
}

class TowerTest : public bktest::BattleFixture {
 public:
  // Builds four slots with four kinds each, priced 500, 600, 700 and 800. The wrapper stays
  // inactive until its wallet, prices and slots are in place, and one step then runs before a test
  // begins.
  void SetUp() override {
    MakeGame();
    engine::GameObject* object = engine::GameObject::Create("Towers");
    object->SetActive(false);
    towers = object->AddComponent<battle::TowerWrapper>();
    towers->_wallet = wallet;
    for (int32_t kind = 0; kind < 4; ++kind) {
      auto* info = engine::GameObject::Create("Price")->AddComponent<battle::ButtonInfo>();
      info->price = 500 + 100 * kind;
      towers->_towerButtonInfo.push_back(info);
    }
    for (int slot = 0; slot < 4; ++slot) {
      engine::GameObject* slotObject = engine::GameObject::Create("Slot");
      auto* tower = slotObject->AddComponent<battle::Tower>();
      tower->_wallet = wallet;
      for (int kind = 0; kind < 4; ++kind) {
        engine::GameObject* shown = engine::GameObject::Create("Kind");
        shown->SetActive(false);
        tower->towerSpells.push_back(shown);
      }
      tower->pickUpParticle = engine::GameObject::Create("Marker");
      towers->towers.push_back(tower);
    }
    object->SetActive(true);
    Step();
  }
  battle::TowerWrapper* towers = nullptr;
};

TEST_F(TowerTest, BuyingNeedsTheWholePriceAndDemolishingFreesTheSlotWithoutRefund) {
  wallet->SetMoney(699.9f);
  towers->ActivateTowerButtonsWrapper(1);
  towers->ActivateTower(2);  // 700
  EXPECT_EQ(towers->towersBusy[1], 0);
  // SetMoney adds to the balance: 699.9 was short of 700, and another 0.1 makes the purchase
  // possible.
  wallet->SetMoney(0.1f);
  towers->ActivateTower(2);
  EXPECT_EQ(towers->towersBusy[1], 1);
  EXPECT_TRUE(towers->towers[1]->towerSpells[2]->activeSelf());
  EXPECT_FALSE(towers->towers[1]->pickUpParticle->activeSelf());
  EXPECT_NEAR(wallet->money(), 0, 1e-3);
  // DeleteTower takes no slot and works on slot 1 chosen above; the choice survives, so the later
  // purchase needs no new one.
  towers->DeleteTower();
  EXPECT_EQ(towers->towersBusy[1], 0);
  EXPECT_FALSE(towers->towers[1]->towerSpells[2]->activeSelf());
  EXPECT_NEAR(wallet->money(), 0, 1e-3);
  // Free again, at full price.
  wallet->SetMoney(600);
  towers->ActivateTower(1);
  EXPECT_EQ(towers->towersBusy[1], 1);
  EXPECT_NEAR(wallet->money(), 0, 1e-3);
}

TEST_F(TowerTest, GoldMinePaysTwentyAtOnceThenEveryFiveSecondsWhileTheCastleStands) {
  wallet->SetMoney(700);
  towers->ActivateTowerButtonsWrapper(0);
  towers->ActivateTower(2);
  // The price of 700 uses up the balance, so the 20 found after one step is the mine's first
  // payment.
  Step();
  EXPECT_NEAR(wallet->money(), 20, 1e-3);
  RunSeconds(5);
  EXPECT_NEAR(wallet->money(), 40, 1e-3);
  // Once the castle has fallen, ten seconds that would have brought two payments leave the balance
  // at 40.
  MakeCastle(1)->TakeDamage(1);
  RunSeconds(10);
  EXPECT_NEAR(wallet->money(), 40, 1e-3);
}

TEST_F(TowerTest, HealerRevivesOneDeadWarriorEverySixSeconds) {
  auto* line = engine::GameObject::Create("Line")->AddComponent<meta::WarriorsCoreUpgrade>();
  // Each row gives 50 health, so 100 damage kills any of these warriors and a revived one must
  // show 50 again.
  line->_warriorLevel.assign(100, {50, 5, 1});
  for (int i = 0; i < 3; ++i) {
    line->_warriors.push_back(MakeWarrior({10.f * static_cast<float>(i), 0, 40}));
  }
  Step();  // the line starts with a full restore of its warriors
  for (auto* warrior : line->_warriors) warrior->TakeDamage(100);
  // The same line is entered twice, yet one warrior rises per interval: the count goes to 1 at
  // once and to 2 after six seconds.
  towers->towers[2]->_warriorCoreUpgrades = {line, line};
  wallet->SetMoney(500);
  towers->ActivateTowerButtonsWrapper(2);
  towers->ActivateTower(0);
  Step();
  auto alive = [line] {
    int n = 0;
    for (auto* w : line->_warriors) n += w->isdead ? 0 : 1;
    return n;
  };
  EXPECT_EQ(alive(), 1);
  EXPECT_FLOAT_EQ(line->_warriors[0]->_health, 50);
  RunSeconds(6);
  EXPECT_EQ(alive(), 2);
}

}  // namespace
