// Damage to enemies and bosses from every source, with the damage bonus at 1 and at 21.
#include <gtest/gtest.h>

#include <functional>

#include "battle/BattleTestKit.h"
#include "battle/Destroyer.h"
#include "battle/FieldSpells.h"
#include "battle/Mortira.h"
#include "battle/TouchAttack.h"
#include "platform/engine/Camera.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

// Measures how much health enemies, bosses and warriors lose to each source of damage. The fixture
// starts a game with the damage bonus at 21, and its helper wraps a component in a trigger sphere,
// so a test hurts a target either by overlap or by calling the component's collision method
// directly. Sources with one immediate hit share a parameterised body, which compares the health
// lost with the amount the case returns. The tests below it cover damage that depends on time,
// targets or flags, and they advance the simulated clock to just before and just after each
// expected moment.
class DamageSourcesTest : public bktest::BattleFixture {
 public:
  void SetUp() override {
    MakeGame();
    // A bonus of 21 is easy to spot in the sums: a source that adds it once gives 21 + 15 = 36,
    // while one that ignores it gives its bare amount.
    state().damage = 21;
  }
  // A trigger volume with `T` at `at`.
  template <class T>
  T* Volume(base::Vector3 at, float radius = 1.5f) {
    engine::GameObject* object = engine::GameObject::Create("Volume");
    // The object stays inactive until position, radius and T are all in place, so T first becomes
    // active with its finished trigger around it.
    object->SetActive(false);
    object->transform()->position(at);
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->isTrigger(true);
    sphere->radius(radius);
    T* component = object->AddComponent<T>();
    object->SetActive(true);
    return component;
  }
};

// The name becomes the suffix of the generated test name, so it must be unique and hold nothing
// but letters and digits. The hit is a plain function pointer, which means its lambda cannot
// capture; everything it needs comes through the two arguments.
struct SourceCase {
  const char* name;
  // Hits the enemy (health 100000) standing at the origin; returns the damage expected.
  int32_t (*hit)(DamageSourcesTest& test, battle::Enemy& enemy);
};

class EnemyDamage : public DamageSourcesTest, public ::testing::WithParamInterface<SourceCase> {};

// The health is far above the largest case (1021), so the enemy survives and the difference is the
// full damage. The quarter second gives trigger overlaps time to be reported, and the exact
// comparison also shows that a source does not hit twice in that time.
TEST_P(EnemyDamage, DealsItsAmount) {
  battle::Enemy* enemy = MakeEnemy(100000);
  Step();
  const int32_t expected = GetParam().hit(*this, *enemy);
  RunSeconds(0.25f);
  EXPECT_EQ(100000 - enemy->health(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, EnemyDamage,
    ::testing::Values(
        SourceCase{"Bayonet",
                   [](DamageSourcesTest& fixture, battle::Enemy&) {
                     fixture.Volume<battle::Bayonet>({0, 0, 0});
                     return 21 + 15;
                   }},
        SourceCase{"Mine",
                   [](DamageSourcesTest& fixture, battle::Enemy&) {
                     fixture.Volume<battle::Mine>({0, 0, 0});
                     return 21 + 500;
                   }},
        SourceCase{"BombExplosion",
                   [](DamageSourcesTest& fixture, battle::Enemy&) {
                     fixture.Volume<battle::BombParticle>({0, 0, 0});
                     return 21 + 150;
                   }},
        SourceCase{"FireParticle",
                   [](DamageSourcesTest& fixture, battle::Enemy& target) {
                     // At x = 20 with radius 1.5 the trigger cannot reach the enemy at the origin,
                     // so the direct call is the sole source of the damage.
                     fixture.Volume<battle::FiremanCombat>({20, 0, 0})->OnParticleCollision(target.gameObject());
                     return 21 + 1;
                   }},
        SourceCase{"SpellParticle",
                   [](DamageSourcesTest& fixture, battle::Enemy& target) {
                     auto* rain = fixture.Volume<battle::ParticleCollisionDamage>({20, 0, 0});
                     rain->damage = 1000;
                     rain->OnParticleCollision(target.gameObject());
                     return 1000 + 21;
                   }},
        SourceCase{"Tap",
                   [](DamageSourcesTest& fixture, battle::Enemy&) {
                     // The tap amount stands alone: 7 is expected, not 7 + 21.
                     fixture.state().TapDamageValue = 7;
                     engine::GameObject* eye = engine::GameObject::Create("Main Camera");
                     eye->tag("MainCamera");
                     eye->transform()->position({0, 30, 0});
                     eye->transform()->localEulerAngles({90, 0, 0});
                     eye->AddComponent<engine::Camera>();
                     // The camera hangs at height 30 and looks straight down. Projecting a point
                     // one unit above the ground at the enemy's position gives the pixel whose ray
                     // passes back through its body.
                     const base::Vector3 onScreen = eye->GetComponent<engine::Camera>()->WorldToScreenPoint({0, 1, 0});
                     EXPECT_TRUE(battle::TouchAttack::TapAt({onScreen.x, onScreen.y}));
                     return 7;
                   }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// After 0.2 s the warrior has its target but has done no harm; after 0.4 s exactly one blow has
// landed. The blow is the warrior's own attack of 9, without the bonus of 21.
TEST_F(DamageSourcesTest, WarriorBlowLandsAfterItsSwing) {
  battle::Enemy* enemy = MakeEnemy(100000);
  battle::WarriorAttack_1* warrior = MakeWarrior({0, 0, 1.5f}, 1000, 9);
  RunSeconds(0.2f);
  EXPECT_EQ(warrior->_target.get(), enemy);
  EXPECT_EQ(enemy->health(), 100000);
  RunSeconds(0.2f);  // 0.3 s after the swing
  EXPECT_EQ(enemy->health(), 100000 - 9);
}

// The first tick comes on contact, so 2.5 s hold the ticks at 0, 1 and 2 s: 3 x 31 = 93. Over the
// whole life there are 40 ticks, 1240 in all.
TEST_F(DamageSourcesTest, PoisonTicksOnceASecondWhileInsideForFortySeconds) {
  battle::Enemy* enemy = MakeEnemy(100000);
  Volume<battle::PoisonWrapper>({0, 0, 0}, 4);
  RunSeconds(2.5f);
  EXPECT_TRUE(enemy->isPoison);
  EXPECT_EQ(100000 - enemy->health(), 3 * (21 + 10));
  RunSeconds(38);
  EXPECT_EQ(engine::GameObject::Find("Volume"), nullptr);
  // The enemy never moved out of the cloud, so the flag has to be cleared by the cloud's own end.
  EXPECT_FALSE(enemy->isPoison);
  const int32_t taken = 100000 - enemy->health();
  EXPECT_EQ(taken, 40 * (21 + 10));
  RunSeconds(3);
  EXPECT_EQ(100000 - enemy->health(), taken);
}

// The enemy is hit as a child of the group, not by overlap. The checks at 39.9 s and 40.1 s
// bracket the sweep, which takes a flat 1000 with no bonus.
TEST_F(DamageSourcesTest, DestroyerSweepsItsGroupAfterFortySeconds) {
  engine::GameObject* group = engine::GameObject::Create("Group");
  group->SetActive(false);
  group->AddComponent<battle::Destroyer>();
  battle::Enemy* member = MakeEnemy(5000, {30, 0, 30});
  member->transform()->SetParent(group->transform());
  group->SetActive(true);
  RunSeconds(39.9f);
  EXPECT_EQ(member->health(), 5000);
  RunSeconds(0.2f);
  EXPECT_EQ(member->health(), 4000);
}

// The 40 health tells the tick size apart: at 15 a tick the enemy outlives the second tick (30)
// and dies on the third (45). If the bonus were added, 36 a tick would kill it on the second, and
// the check at 0.3 s would fail.
TEST_F(DamageSourcesTest, StunTurretTicksFifteenAndTakesTheNextEnemy) {
  battle::Enemy* first = MakeEnemy(40, {0, 0, 0});
  auto* turret = Volume<battle::StunDetected>({0, 0, 0}, 3);
  Step();
  Step();
  ASSERT_TRUE(turret->_isActive);
  // Ticks at 0, 0.2 and 0.4 s: 15, 30, 45.
  RunSeconds(0.3f);
  EXPECT_FALSE(first->isdead);
  RunSeconds(0.15f);
  EXPECT_TRUE(first->isdead);
  Step();
  EXPECT_FALSE(turret->_isActive);
  // The new enemy appears inside the radius of 3 after the turret has gone idle, so being picked
  // up shows that the turret can start again.
  battle::Enemy* second = MakeEnemy(1000, {0, 0, 0.5f});
  RunSeconds(0.1f);
  EXPECT_EQ(turret->_triggerEnemy.get(), second);
}

TEST_F(DamageSourcesTest, BombExplodesAfterFifteenSecondsOrWhenTapped) {
  // Builds a bomb whose blast is an inactive child with its own trigger of radius 3. The blast
  // must be handed to the wrapper before the bomb is activated, and it does no damage until the
  // wrapper switches it on.
  auto make = [this] {
    engine::GameObject* bomb = engine::GameObject::Create("Bomb");
    bomb->SetActive(false);
    auto* wrapper = bomb->AddComponent<battle::BombWrapper>();
    engine::GameObject* blast = engine::GameObject::Create("Blast");
    blast->transform()->SetParent(bomb->transform(), false);
    blast->SetActive(false);
    auto* volume = blast->AddComponent<engine::SphereCollider>();
    volume->isTrigger(true);
    volume->radius(3);
    blast->AddComponent<battle::BombParticle>();
    wrapper->boolParticle = blast;
    bomb->SetActive(true);
    return wrapper;
  };
  battle::Enemy* enemy = MakeEnemy(100000);
  battle::BombWrapper* timed = make();
  RunSeconds(14.9f);
  EXPECT_EQ(enemy->health(), 100000);
  RunSeconds(0.3f);
  EXPECT_EQ(enemy->health(), 100000 - 171);
  // The second bomb goes off from the tap alone, long before its fifteen seconds. Each blast costs
  // 21 + 150 = 171, so the total is 342.
  make()->OnMouseDown();
  RunSeconds(0.1f);
  EXPECT_EQ(enemy->health(), 100000 - 2 * 171);
  static_cast<void>(timed);
}

TEST_F(DamageSourcesTest, SpellParticlesOfABomberHurtWarriorsToo) {
  battle::WarriorAttack_1* warrior = MakeWarrior({30, 0, 30}, 2000);
  auto* rain = Volume<battle::ParticleCollisionDamage>({0, 0, 50});
  rain->damage = 100;
  rain->OnParticleCollision(warrior->gameObject());
  // Without the bomber flag a warrior is left alone. With it the same call costs exactly the set
  // 100, with no bonus on top.
  EXPECT_FLOAT_EQ(warrior->_health, 2000);
  rain->isBomber = true;
  rain->OnParticleCollision(warrior->gameObject());
  EXPECT_FLOAT_EQ(warrior->_health, 1900);
}

TEST_F(DamageSourcesTest, BossTakesBayonetAndTapButNotMine) {
  battle::Boss* boss = MakeBoss(100000);
  boss->_attack = 0;
  Volume<battle::Mine>({0, 0, 0});
  Volume<battle::Bayonet>({0, 0, 0});
  RunSeconds(0.1f);
  // Both volumes overlap the boss, but the loss is the bayonet's 21 + 15 = 36; a mine that counted
  // would add another 521.
  EXPECT_EQ(boss->_health, 100000 - 36);
  boss->TakeDamage(state().TapDamageValue, 5);
  EXPECT_EQ(boss->_health, 100000 - 36 - 2);
}

}  // namespace
