// Research upgrades: the charge, the timer across restarts, the gem and rewarded shortcuts,
// the top of the table, and the bonuses each level raises.
#include <gtest/gtest.h>

#include "battle/DamageBonuses.h"
#include "meta/MetaTestKit.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::PlayerPrefs;

class ResearchTest : public bktest::MetaFixture {};

TEST_F(ResearchTest, ChargesTheLevelPriceAndRaisesTheBonusWhenTheTimeIsUp) {
  MakeSession();
  auto* research = MakeResearch<meta::IncomeMoney>(2, 10);
  Step();
  wallet->SetMoney(600);
  research->Upgrade();  // level 0: 250
  EXPECT_TRUE(research->IsResearching());
  EXPECT_FLOAT_EQ(wallet->money(), 350);
  research->Upgrade();  // already researching: nothing
  EXPECT_FLOAT_EQ(wallet->money(), 350);
  RunSeconds(9.5f);
  EXPECT_EQ(research->Level, 0);
  RunSeconds(1);
  EXPECT_EQ(research->Level, 1);
  EXPECT_FALSE(research->IsResearching());
  EXPECT_EQ(PlayerPrefs::GetInt("Level2"), 1);
  EXPECT_NEAR(meta::IncomeMoney::MoneyForKill(), 0.7f, 1e-5);
  // Level 1 charges 500: 350 is not enough.
  research->Upgrade();
  EXPECT_FALSE(research->IsResearching());
  EXPECT_FLOAT_EQ(wallet->money(), 350);
}

TEST_F(ResearchTest, MoneyPerKillAfterThreeLevelsIsOnePointThree) {
  MakeSession();
  auto* research = MakeResearch<meta::IncomeMoney>(2, 1);
  Step();
  for (int i = 0; i < 3; ++i) research->UpdateLevel();
  EXPECT_NEAR(meta::IncomeMoney::MoneyForKill(), 1.3f, 1e-5);
  EXPECT_EQ(meta::IncomeMoney::MoneyForKillText(meta::IncomeMoney::MoneyForKill()), "1.3g/kill");
  EXPECT_EQ(PlayerPrefs::GetInt("level_goldPerKill"), 3);
}

TEST_F(ResearchTest, TimerRunsOnAcrossARestart) {
  struct Case {
    int64_t away;
    int32_t level;
    float left;
  };
  // 3600 s started: 40 min away leaves 1200 s; 2 h away finishes it before the first frame;
  // a clock set back an hour takes nothing off and adds nothing.
  for (const Case& c : {Case{2400, 0, 1200}, Case{7200, 1, 0}, Case{-3600, 0, 3600}}) {
    SCOPED_TRACE(c.away);
    Restart(0);
    PlayerPrefs::DeleteAll();
    MakeSession();
    auto* research = MakeResearch<battle::TapDamage>(4, 3600);
    Step();
    wallet->SetMoney(250);
    research->Upgrade();
    Restart(c.away);
    MakeSession();
    research = MakeResearch<battle::TapDamage>(4, 3600);
    Step();
    EXPECT_EQ(research->Level, c.level);
    EXPECT_EQ(research->IsResearching(), c.level == 0);
    if (c.level == 0) {
      EXPECT_NEAR(research->timer, c.left, 0.1f);
    } else {
      EXPECT_EQ(battle::TapDamage::TapDamageValue(), 7);  // 2 + 5, on the stored value
    }
  }
}

TEST_F(ResearchTest, GemsFinishAtOnceAndTheRewardedCutTakesFiveHours) {
  MakeSession();
  auto* research = MakeResearch<battle::BoostDamage>(3, 3 * 3600, 60, 5);
  Step();
  wallet->SetMoney(1000);
  wallet->SetGems(4);
  research->Upgrade();
  research->GemUpgradeProcess();  // 4 gems < 5: nothing
  EXPECT_GT(research->timer, 3600);
  research->AdsUpgradeProcess();  // 3 h left, 5 h off: below zero
  EXPECT_LT(research->timer, 0);
  EXPECT_NEAR(PlayerPrefs::GetFloat("timer3"), research->timer, 0.01f);
  Step();
  EXPECT_EQ(research->Level, 1);

  wallet->SetGems(1);
  research->Upgrade();
  research->GemUpgradeProcess();
  EXPECT_EQ(wallet->GetGems(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(research->Level, 2);
}

// The top level stays the top: it cannot be bought again, and no stored value, even one
// written above the table, reads a research time past its end.
TEST_F(ResearchTest, TopLevelIsNeverPassedInMemoryOrStored) {
  MakeSession();
  auto* research = MakeResearch<battle::TapDamage>(4, 5);
  Step();
  PlayerPrefs::SetInt("Level4", 58);
  Restart(0);
  MakeSession();
  research = MakeResearch<battle::TapDamage>(4, 5);
  Step();
  wallet->SetMoney(100000);
  research->Upgrade();
  RunSeconds(6);
  EXPECT_EQ(research->Level, 59);
  const float money = wallet->money();
  research->Upgrade();
  EXPECT_FALSE(research->IsResearching());
  EXPECT_FLOAT_EQ(wallet->money(), money);
  research->UpdateText();
  EXPECT_EQ(research->Level, 59);
  EXPECT_EQ(PlayerPrefs::GetInt("Level4"), 59);

  // An older save: level 60 with a research running, restarted mid-way.
  PlayerPrefs::SetInt("Level4", 60);
  PlayerPrefs::SetInt("_isprocess4", 1);
  PlayerPrefs::SetFloat("timer4", 3);
  Restart(1);
  MakeSession();
  research = MakeResearch<battle::TapDamage>(4, 5);
  Step();
  RunSeconds(5);
  EXPECT_EQ(research->Level, 59);
  EXPECT_FALSE(research->IsResearching());
  EXPECT_EQ(PlayerPrefs::GetInt("Level4"), 59);
  EXPECT_EQ(PlayerPrefs::GetInt("_isprocess4"), 0);
}

TEST_F(ResearchTest, TimerLabelShowsHoursMinutesSeconds) {
  MakeSession();
  auto* research = MakeResearch<battle::TapDamage>(4, 3 * 3600 + 25 * 60 + 9.5f);
  engine::GameObject* label = engine::GameObject::Create("Timer");
  research->timerDisplayText = label->AddComponent<engine::Text>();
  Step();
  wallet->SetMoney(250);
  research->Upgrade();
  Step();
  EXPECT_EQ(research->timerDisplayText->text(), "3:25:09");
}

}  // namespace
