// Line upgrades: the price, the groups promoted in turn, the stats row, the stored counters,
// and the gem shop when the money does not reach.
#include <gtest/gtest.h>

#include <vector>

#include "battle/WarriorAttack_1.h"
#include "meta/MetaTestKit.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "meta/WindowsUI.h"

namespace {

using engine::PlayerPrefs;

// Runs a line of warriors through paid upgrades and checks the price, the group promoted, the
// attack taken from the stats table and the counters stored under the line's id. MakeGame has to
// run before MakeLine, which hands the wallet to the line, and stored levels must be written
// before the line is built and stepped, because it picks them up as it starts.
class LineUpgradeTest : public bktest::MetaFixture {
 protected:
  // A line of six warriors, one per group 0 to 5, and a stats table whose row n has health
  // 100 + n and attack 10 + n.
  meta::WarriorsCoreUpgrade* MakeLine() {
    for (int32_t group = 0; group < 6; ++group) {
      battle::WarriorAttack_1* warrior = MakeWarrior({static_cast<float>(group) * 5, 0, 0}, 40, 7, group + 1);
      warrior->groupId = group;
      warriors.push_back(warrior);
    }
    engine::GameObject* object = engine::GameObject::Create("Line");
    // Activated only once the id, table, warriors and wallet are set, so the line never starts
    // half filled.
    object->SetActive(false);
    line = object->AddComponent<meta::WarriorsCoreUpgrade>();
    line->id = 0;
    for (int32_t row = 0; row < 100; ++row) line->_warriorLevel.push_back({100 + row, 10 + row, 1.0f});
    line->_warriors = warriors;
    line->_wallet = wallet;
    object->SetActive(true);
    return line;
  }

  std::vector<battle::WarriorAttack_1*> warriors;
  meta::WarriorsCoreUpgrade* line = nullptr;
};

TEST_F(LineUpgradeTest, PricesAndGroupsPromotedInTurn) {
  MakeGame();
  MakeLine();
  Step();
  EXPECT_EQ(line->GetCurrentPrice(), 100);
  // Level n costs 100 * (n + 1), so this is exactly six upgrades and the wallet must end at 0.
  wallet->SetMoney(100 + 200 + 300 + 400 + 500 + 600);
  std::vector<int32_t> promoted;
  for (int i = 0; i < 6; ++i) {
    std::vector<int32_t> before;
    for (auto* warrior : warriors) before.push_back(warrior->warriorLevel);
    if (i == 4) {
      EXPECT_EQ(line->GetCurrentPrice(), 500);
    }
    line->Upgrade();
    // A changed warriorLevel marks a promotion; two groups promoted by one upgrade would make the
    // list longer than six.
    for (size_t w = 0; w < warriors.size(); ++w) {
      if (warriors[w]->warriorLevel != before[w]) promoted.push_back(warriors[w]->groupId);
    }
  }
  // The round begins with group 1, and group 0 comes last.
  EXPECT_EQ(promoted, (std::vector<int32_t>{1, 2, 3, 4, 5, 0}));
  EXPECT_FLOAT_EQ(wallet->money(), 0);
  EXPECT_EQ(line->currentLevel, 6);
  EXPECT_EQ(warriors[0]->_attack, 16);  // row 6
  EXPECT_EQ(PlayerPrefs::GetInt("currentLevel0"), 6);
  EXPECT_EQ(PlayerPrefs::GetInt("cycleCounter0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("counter0"), 1);
}

TEST_F(LineUpgradeTest, WithoutTheMoneyItOpensTheGemShopAndBuysNothing) {
  MakeGame();
  engine::GameObject* windows = engine::GameObject::Create("Windows");
  auto* ui = windows->AddComponent<meta::WindowsUI>();
  engine::GameObject* shop = engine::GameObject::Create("GemShop");
  // Starts closed, so finding it active later shows that the refused upgrade opened it.
  shop->SetActive(false);
  ui->ShopWindow = {shop};
  MakeLine();
  Step();
  wallet->SetMoney(99);
  line->Upgrade();
  EXPECT_EQ(line->currentLevel, 0);
  EXPECT_FLOAT_EQ(wallet->money(), 99);
  EXPECT_TRUE(shop->activeSelf());
}

TEST_F(LineUpgradeTest, LevelAboveTheTableUsesTheLastRow) {
  MakeGame();
  PlayerPrefs::SetInt("currentLevel0", 120);
  MakeLine();
  Step();
  // Row 99 is the last, so a stored level of 120 gives attack 10 + 99.
  EXPECT_EQ(warriors[0]->_attack, 109);
}

}  // namespace
