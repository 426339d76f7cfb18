// The player's direct actions: taps through the camera, the rampage, chests and coins, and
// the two global damage values.
#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/DamageBonuses.h"
#include "battle/PowerUp.h"
#include "battle/Rampage.h"
#include "battle/RandomChest.h"
#include "battle/TouchAttack.h"
#include "meta/MAXReward.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/Camera.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::PlayerPrefs;

// Exercises what the player does directly: tapping enemies, upgrading damage, starting a rampage
// and collecting chests and coins. The base fixture starts a game and can supply a camera looking
// down on the field. Two further fixtures build on it, one with a rampage wired to a single
// warrior and one with a chest spawner. Each is assembled on an inactive object and activated
// last, so the component finds its wallet, prices and labels in place. Purchases are judged by the
// balance left in the wallet.
class PlayerActionsTest : public bktest::BattleFixture {
 public:
  void SetUp() override { MakeGame(); }
  engine::Camera* TopCamera() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // The tag is what marks this as the main camera for code that looks one up instead of being
    // handed it.
    eye->tag("MainCamera");
    eye->transform()->position({0, 30, 0});
    eye->transform()->localEulerAngles({90, 0, 0});
    return eye->AddComponent<engine::Camera>();
  }
};

TEST_F(PlayerActionsTest, ATouchOnAnEnemyHurtsItThroughTheCameraRay) {
  engine::Camera* camera = TopCamera();
  engine::GameObject::Create("Touch")->AddComponent<battle::TouchAttack>();
  battle::Enemy* enemy = MakeEnemy(100, {3, 0, 2});
  Step();
  // The point is one unit above the enemy's feet, so the ray through that pixel meets its body.
  const base::Vector3 at = camera->WorldToScreenPoint({3, 1, 2});
  engine::Input::InjectTap({at.x, at.y});
  Step();
  EXPECT_EQ(enemy->health(), 98);
  // A tap beside it hits nothing.
  const base::Vector3 beside = camera->WorldToScreenPoint({-6, 1, -6});
  engine::Input::InjectTap({beside.x, beside.y});
  Step();
  // Still 98 and not 96: the new tap misses, and the first one was used up by its own step.
  EXPECT_EQ(enemy->health(), 98);
}

// One upgrade adds 5 to the tap (2 to 7), 10 to the boost (1 to 11) and half a second to the
// rampage (10 to 10.5). The stored values are read straight afterwards, so each upgrade must save
// at once.
TEST_F(PlayerActionsTest, DamageValuesStartAtTheirDefaultsAndGrowWithResearch) {
  engine::GameObject* object = engine::GameObject::Create("Bonuses");
  auto* tap = object->AddComponent<battle::TapDamage>();
  auto* boost = object->AddComponent<battle::BoostDamage>();
  auto* rampage = object->AddComponent<battle::Rampage>();
  // The label has to be set before the first step, which already writes the starting time to it.
  rampage->timerRampageDisplayText = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
  Step();
  EXPECT_EQ(battle::TapDamage::TapDamageValue(), 2);
  EXPECT_EQ(battle::BoostDamage::damage(), 1);
  EXPECT_EQ(rampage->timerRampageDisplayText->text(), "10.0s");
  tap->Upgrade();
  boost->Upgrade();
  rampage->Upgrade();
  EXPECT_EQ(PlayerPrefs::GetInt("TapDamageValue"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("boostDamage"), 11);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("timerRampage"), 10.5f);
  EXPECT_EQ(rampage->timerRampageDisplayText->text(), "10.5s");
}

// Both rampage lines point to the same upgrade line with one warrior of attack 10. A multiplier
// can therefore be read directly from that warrior's attack: 1.5 gives 15.
class RampageTest : public PlayerActionsTest {
 public:
  void SetUp() override {
    PlayerActionsTest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Rampage");
    object->SetActive(false);
    rampage = object->AddComponent<battle::Rampage>();
    rampage->_wallet = wallet;
    rampage->_cycle = {1.5f, 2, 2.5f, 3, 3.5f};
    rampage->price = {300, 350};
    line = engine::GameObject::Create("Line")->AddComponent<meta::WarriorsCoreUpgrade>();
    // All 100 levels carry the same stats, so the attack the warrior returns to is 10 at whatever
    // level the line stands.
    line->_warriorLevel.assign(100, {40, 10, 1});
    warrior = MakeWarrior({}, 40, 10);
    line->_warriors = {warrior};
    rampage->_warriorsLine = {line, line};
    object->SetActive(true);
    Step();
  }
  battle::Rampage* rampage = nullptr;
  meta::WarriorsCoreUpgrade* line = nullptr;
  battle::WarriorAttack_1* warrior = nullptr;
};

// SetMoney adds to the balance, so 799 + 1 makes exactly 800. The final balance of zero also
// proves that the refused attempt took nothing.
TEST_F(RampageTest, LineZeroCostsExactlyEightHundred) {
  wallet->SetMoney(799);
  rampage->UseRampage(0);
  EXPECT_FALSE(rampage->isActive(0));
  wallet->SetMoney(1);
  rampage->UseRampage(0);
  EXPECT_TRUE(rampage->isActive(0));
  EXPECT_NEAR(wallet->money(), 0, 1e-4);
  EXPECT_EQ(warrior->_attack, 15);
}

// The button needs its own price and the rampage cost together, 300 + 800 = 1100. With 1000
// nothing is taken, not even the 300 that could be paid; with 100 more the start empties the
// wallet.
TEST_F(RampageTest, ButtonChargesNothingUnlessTheRampageStarts) {
  wallet->SetMoney(1000);  // covers price[0] (300) but not 300 + 800
  rampage->RampageButtonLine(0);
  EXPECT_FALSE(rampage->isActive(0));
  EXPECT_NEAR(wallet->money(), 1000, 1e-4);
  wallet->SetMoney(100);
  rampage->RampageButtonLine(0);
  EXPECT_TRUE(rampage->isActive(0));
  EXPECT_NEAR(wallet->money(), 0, 1e-4);
}

// Each call multiplies the base attack of 10, not the boosted one, so the second gives 20 and not
// 30. The index stops at 4, which is why the sixth call repeats 35. The clock does not move
// between calls, so the ten seconds are measured from the last of them.
TEST_F(RampageTest, MultipliersClimbToTheFifthAndStatsReturnWhenTimeRunsOut) {
  const std::vector<int32_t> attacks{15, 20, 25, 30, 35, 35};
  for (int32_t expected : attacks) {
    rampage->AdsRampage(0);
    EXPECT_EQ(warrior->_attack, expected);
  }
  EXPECT_EQ(rampage->_multiplier[0], 4);
  RunSeconds(9.9f);
  EXPECT_TRUE(rampage->isActive(0));
  RunSeconds(0.2f);
  EXPECT_FALSE(rampage->isActive(0));
  EXPECT_EQ(warrior->_attack, 10);
}

// Prepares a chest spawner with three spawn points, a reward source and a text label, but leaves
// its timer stopped; tests that need chests must call StartChestTimer.
class ChestTest : public PlayerActionsTest {
 public:
  void SetUp() override {
    PlayerActionsTest::SetUp();
    reward = engine::GameObject::Create("Reward")->AddComponent<meta::MAXReward>();
    engine::GameObject* object = engine::GameObject::Create("Chests");
    object->SetActive(false);
    chests = object->AddComponent<battle::RandomChest>();
    chests->_wallet = wallet;
    chests->_maxReward = reward;
    chests->_displayMoneyText = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    chests->chestPrefab = engine::GameObject::Create("Chest");
    chests->chestPrefab->AddComponent<battle::ChestPickUp>();
    // The prefab carries the same component as a spawned chest. Being inactive keeps it out of
    // ChestCount, which would otherwise start at 1.
    chests->chestPrefab->SetActive(false);
    for (int i = 0; i < 3; ++i) chests->chestPoints.push_back(engine::GameObject::Create("Point")->transform());
    object->SetActive(true);
    Step();
  }
  static size_t ChestCount() { return engine::Object::FindObjectsOfType<battle::ChestPickUp>().size(); }
  meta::MAXReward* reward = nullptr;
  battle::RandomChest* chests = nullptr;
};

TEST_F(ChestTest, FirstChestAfterTenSecondsThenFiftyTo119Apart) {
  chests->StartChestTimer();
  RunSeconds(9.9f);
  EXPECT_EQ(ChestCount(), 0u);
  RunSeconds(0.2f);
  EXPECT_EQ(ChestCount(), 1u);
  EXPECT_GE(chests->_timer, 50);
  EXPECT_LE(chests->_timer, 119);
  // The delay is random and the field goes on changing, so it is copied now. The next two runs end
  // about 0.2 s before and 0.2 s after the second chest is due.
  const float next = chests->_timer;
  RunSeconds(next - 0.2f);
  EXPECT_EQ(ChestCount(), 1u);
  RunSeconds(0.4f);
  EXPECT_EQ(ChestCount(), 2u);
  EXPECT_EQ(chests->_displayMoneyText->text(),
            "<color=#ffdc30>+" + std::to_string(reward->RandomChestOfGold) + " gold</color>");
}

// Exactly 50 gems are refused and left untouched. Adding one makes 51, the exchange takes 50, and
// 1 remains. The gold credited is the amount rolled in the reward object, between 800 and 2499.
TEST_F(ChestTest, GoldForGemsNeedsMoreThanFiftyGems) {
  wallet->SetGems(50);
  chests->AdsGetGold();
  EXPECT_EQ(wallet->GetGems(), 50);
  EXPECT_FLOAT_EQ(wallet->money(), 0);
  wallet->SetGems(1);
  chests->AdsGetGold();
  EXPECT_EQ(wallet->GetGems(), 1);
  EXPECT_FLOAT_EQ(wallet->money(), static_cast<float>(reward->RandomChestOfGold));
  EXPECT_GE(reward->RandomChestOfGold, 800);
  EXPECT_LE(reward->RandomChestOfGold, 2499);
}

TEST_F(ChestTest, TappedChestOpensTheWindowAndGoes) {
  chests->StartChestTimer();
  RunSeconds(10.1f);
  auto* chest = engine::Object::FindObjectOfType<battle::ChestPickUp>();
  // Stops the test here if no chest has spawned, since the next line uses the pointer.
  ASSERT_NE(chest, nullptr);
  chest->OnMouseDown();
  Step();
  EXPECT_EQ(ChestCount(), 0u);
}

TEST_F(PlayerActionsTest, BossCoinPaysBetween1500And3399Once) {
  engine::GameObject* object = engine::GameObject::Create("Coin");
  auto* coin = object->AddComponent<battle::PowerUp>();
  Step();
  coin->Pickup();
  coin->Pickup();
  EXPECT_GE(wallet->money(), 1500);
  EXPECT_LE(wallet->money(), 3399);
  // The range alone would not catch a double payment, because twice 1500 is 3000 and still below
  // 3399. Comparing with the coin's own amount does, and the single sound confirms it.
  EXPECT_FLOAT_EQ(wallet->money(), static_cast<float>(coin->moneyPickUp));
  EXPECT_EQ(wallet->_audioSource.plays, 1);
}

}  // namespace
