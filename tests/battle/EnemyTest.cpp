// Enemies and bosses: health from the stats, fights with warriors, deaths and what they pay,
// the fallen castle's sweep, the hit flash, and the boss's tap kill and coin.
#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/BossItem.h"
#include "battle/PowerUp.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

// Checks the life of enemies and bosses from the health they start with to their removal. The
// fixture adds nothing, so each test calls MakeGame itself, some with a level that matters to the
// result. Units are placed close together or hurt directly, the clock is run on, and the outcome
// is read from their health, their targets and the shared wallet and state. Payment is checked
// along with death, because some deaths pay and others must not.
class EnemyTest : public bktest::BattleFixture {};

TEST_F(EnemyTest, HealthComesFromStatsCoefficientAndBomberLevel) {
  MakeGame(5);
  // The coefficient is added to one: 100 x (1 + 0.5) = 150.
  EXPECT_EQ(MakeEnemy(100, {}, 0.5f)->health(), 150);
  // A bomber at level 5: health x (5 / 2 + 1).
  EXPECT_EQ(MakeEnemy(40, {30, 0, 0}, 0, true)->health(), 120);
}

// The first blow leaves 6 health and pays nothing. The second kills and pays 0.4 x 3 = 1.2; the
// third finds the enemy dead, and a second payment would make it 2.4.
TEST_F(EnemyTest, KillPaysMoneyPerKillTimesBonusOnce) {
  MakeGame();
  state().MoneyForKill = 0.4f;
  state().MoneyBonusX = 3;
  battle::Enemy* enemy = MakeEnemy(10);
  Step();
  enemy->TakeDamage(4, 0);
  EXPECT_FLOAT_EQ(wallet->money(), 0);
  enemy->TakeDamage(6, 0);
  enemy->TakeDamage(6, 0);  // already dead: dies once
  EXPECT_TRUE(enemy->isdead);
  EXPECT_NEAR(wallet->money(), 1.2f, 1e-5);
  EXPECT_EQ(state().countUnit, 1);
}

// The test never damages the bomber. Standing 1.5 away from a warrior is enough for it to find its
// target and die within half a second, and that death pays like a kill.
TEST_F(EnemyTest, BomberNearAWarriorBlowsItselfUpAndPays) {
  MakeGame();
  battle::WarriorAttack_1* warrior = MakeWarrior({0, 0, 0});
  battle::Enemy* bomber = MakeEnemy(40, {0, 0, 1.5f}, 0, true);
  RunSeconds(0.5f);
  EXPECT_TRUE(bomber->isdead);
  EXPECT_EQ(bomber->AttackTarget.get(), warrior);
  EXPECT_NEAR(wallet->money(), 0.4f, 1e-5);
}

TEST_F(EnemyTest, EnemyAndWarriorFightUntilOneFalls) {
  MakeGame();
  battle::WarriorAttack_1* warrior = MakeWarrior({0, 0, 0}, /*health*/ 9, /*attack*/ 2);
  battle::Enemy* enemy = MakeEnemy(100, {0, 0, 1.5f}, 0, false, /*attack*/ 3);
  RunSeconds(5);
  // The enemy hits 3 a second from 0.5 s on: the warrior (9) falls on the third blow.
  EXPECT_TRUE(warrior->isdead);
  EXPECT_FALSE(enemy->isdead);
  // The number of blows the warrior lands before it falls is not fixed here, just that it lands
  // some.
  EXPECT_LT(enemy->health(), 100);
  // The dead warrior is dropped.
  EXPECT_EQ(enemy->AttackTarget.get(), nullptr);
}

// With one health the castle falls to a single point of damage. The sweep spares the enemy that
// has already been hit, which keeps 5000 - 1 = 4999, and the wallet stays at zero although the
// other enemy died.
TEST_F(EnemyTest, FallenCastleSweepsUnhitEnemiesWithoutPayButNotHitOnes) {
  MakeGame();
  MakeCastle(1);
  battle::Enemy* untouched = MakeEnemy(500, {20, 0, 20});
  battle::Enemy* hit = MakeEnemy(5000, {-20, 0, 20});
  Step();
  hit->TakeDamage(1, 0);
  RunSeconds(0.5f);  // the flash ends and with it every routine of the hit enemy
  castle->TakeDamage(1);
  ASSERT_TRUE(battle::MainBuild::Isdead());
  RunSeconds(0.7f);
  EXPECT_TRUE(untouched->isdead);
  EXPECT_FALSE(hit->isdead);
  EXPECT_EQ(hit->health(), 4999);
  EXPECT_FLOAT_EQ(wallet->money(), 0);
}

// The held reference still gives the enemy at 1.9 s, when it is dead but not yet removed, and
// gives null at 2.1 s. Code that keeps such a reference must therefore test it before each use.
TEST_F(EnemyTest, DeadEnemyIsDestroyedTwoSecondsLaterAndReferencesLetGo) {
  MakeGame();
  battle::Enemy* enemy = MakeEnemy(5);
  battle::LiveRef<battle::Enemy> held = enemy;
  Step();
  enemy->TakeDamage(5, 0);
  RunSeconds(1.9f);
  EXPECT_NE(held.get(), nullptr);
  RunSeconds(0.2f);
  EXPECT_EQ(held.get(), nullptr);
}

TEST_F(EnemyTest, BossTapKillPaysTwoLeavesItsCoinAndKeepsTheLiveCount) {
  MakeGame();
  battle::Boss* boss = MakeBoss(5);
  engine::GameObject* coin = engine::GameObject::Create("CoinTemplate");
  // An inactive template is not counted by the search further down, so the one PowerUp found there
  // is the coin the boss left behind.
  coin->SetActive(false);
  coin->AddComponent<battle::PowerUp>();
  boss->coinPickup = coin;
  Step();
  boss->TakeDamage(8, 5);
  EXPECT_TRUE(boss->isdead);
  // A blow of 8 against 5 health stops at 0 rather than going to -3.
  EXPECT_EQ(boss->_health, 0);
  EXPECT_FLOAT_EQ(wallet->money(), 2);
  EXPECT_EQ(state().countUnit, 1);
  Step();
  EXPECT_EQ(engine::Object::FindObjectsOfType<battle::PowerUp>().size(), 1u);
  boss->TakeDamage(8, 0);  // dead bosses ignore damage
  EXPECT_FLOAT_EQ(wallet->money(), 2);
}

// The label follows each blow at once, with no step in between: 50 - 45 = 5. The last blow is
// larger than what remains and shows "0", not "-3".
TEST_F(EnemyTest, BossHealthLabelShowsTheCurrentValue) {
  MakeGame();
  battle::Boss* boss = MakeBoss(50);
  engine::GameObject* label = engine::GameObject::Create("Label");
  boss->healthDisplayText = label->AddComponent<engine::Text>();
  Step();
  EXPECT_EQ(boss->healthDisplayText->text(), "50");
  boss->TakeDamage(45, 0);
  EXPECT_EQ(boss->healthDisplayText->text(), "5");
  boss->TakeDamage(8, 0);
  EXPECT_EQ(boss->healthDisplayText->text(), "0");
}

TEST_F(EnemyTest, WarriorHittingABossBecomesItsTarget) {
  MakeGame();
  battle::Boss* boss = MakeBoss(1000, {0, 0, 1});
  boss->_attack = 1;
  battle::WarriorAttack_1* warrior = MakeWarrior({0, 0, 0});
  RunSeconds(2);
  EXPECT_EQ(boss->AttackTarget.get(), warrior);
  EXPECT_LT(boss->_health, 1000);
}

// At level 12 the whole-number quotient 12 / 5 = 2 gives two checked bosses, items 0 and 1. Item 2
// is next in line: it has no check, but its picture turns white. Item 3 keeps a tint other than
// white.
TEST_F(EnemyTest, BossStripChecksOneBossPerFiveLevels) {
  MakeGame(12);
  engine::GameObject* strip = engine::GameObject::Create("Strip");
  strip->SetActive(false);
  std::vector<battle::BossItem*> items;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Item");
    // Parenting is the only link between an item and the strip, as the test never passes the list
    // to the wrapper. All items are in place before the wrapper is activated.
    object->transform()->SetParent(strip->transform(), false);
    auto* item = object->AddComponent<battle::BossItem>();
    item->avatar = object->AddComponent<engine::Image>();
    item->avatar->color({0.5f, 0.5f, 0.5f, 1});
    item->checkMark = engine::GameObject::Create("Check");
    item->checkMark->SetActive(false);
    items.push_back(item);
  }
  strip->AddComponent<battle::BossItemsWrapper>();
  strip->SetActive(true);
  Step();
  const base::Color white{1, 1, 1, 1};
  EXPECT_TRUE(items[0]->checkMark->activeSelf());
  EXPECT_TRUE(items[1]->checkMark->activeSelf());
  EXPECT_FALSE(items[2]->checkMark->activeSelf());
  EXPECT_EQ(items[2]->avatar->color(), white);
  EXPECT_NE(items[3]->avatar->color(), white);
}

}  // namespace
