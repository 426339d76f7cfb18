// The boost bar, the exchange window, the reward object's chest and load retries, and the
// analytics hooks' parameters.
#include <gtest/gtest.h>

#include "battle/Enemy.h"
#include "meta/AdsButton.h"
#include "meta/AppMetEvents.h"
#include "meta/MAXReward.h"
#include "meta/MetaTestKit.h"
#include "meta/ShopPop.h"
#include "platform/engine/Time.h"

namespace {

// Builds a component on a hand-made object, steps a frame where it has to start up first, then
// calls it directly and reads the outcome from the wallet, the shared state or its own fields.
// MakeGame comes first in the tests that touch money, gems or boosts. Boost lengths count down in
// scaled time, so a running speed boost shortens its own stay as well as that of the money boost.
class BoostsAndRewardsTest : public bktest::MetaFixture {
 protected:
  meta::AdsButton* MakeBar() {
    engine::GameObject* object = engine::GameObject::Create("Boosts");
    // Kept inactive until the two lengths are set, so the bar first becomes active with its timers
    // in place.
    object->SetActive(false);
    auto* bar = object->AddComponent<meta::AdsButton>();
    bar->generalSpellTimers = {60, 40};
    object->SetActive(true);
    return bar;
  }
};

TEST_F(BoostsAndRewardsTest, SpeedBoostEndsAfterHalfItsLengthInRealTime) {
  MakeGame();
  meta::AdsButton* bar = MakeBar();
  Step();
  bar->UseAdsSpell(meta::AdsButton::kSpeed);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  EXPECT_FLOAT_EQ(state().TimeScaleValue, 2);
  // At time scale 2 the 60 s length is used up in 30 real seconds: still on at 29.5, off at 30.5.
  RunSeconds(29.5f);
  EXPECT_TRUE(bar->IsRunning(0));
  RunSeconds(1);
  EXPECT_FALSE(bar->IsRunning(0));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(state().TimeScaleValue, 1);
}

TEST_F(BoostsAndRewardsTest, MoneyBoostTriplesKillMoneyBesideTheSpeedBoost) {
  MakeGame();
  meta::AdsButton* bar = MakeBar();
  Step();
  bar->UseAdsSpell(meta::AdsButton::kMoney);
  bar->UseAdsSpell(meta::AdsButton::kSpeed);
  bar->UseAdsSpell(7);  // no such boost
  battle::Enemy* enemy = MakeEnemy(1);
  Step();
  enemy->TakeDamage(5, 0);
  // Three times the 0.4 a kill pays with no income upgrade.
  EXPECT_NEAR(wallet->money(), 1.2f, 1e-5);
  // 40 s of scaled time at speed 2: both still on after 19 s, the money boost off after 21 s.
  RunSeconds(19);
  EXPECT_EQ(state().MoneyBonusX, 3);
  RunSeconds(2);
  EXPECT_EQ(state().MoneyBonusX, 1);
  // The speed boost's 60 scaled seconds last 30 real ones, so it is still on when the money
  // boost's 40 have run out.
  EXPECT_TRUE(bar->IsRunning(meta::AdsButton::kSpeed));
}

TEST_F(BoostsAndRewardsTest, ExchangeTradesOnlyWithEnoughGems) {
  MakeGame();
  engine::GameObject* object = engine::GameObject::Create("ShopPop");
  auto* shop = object->AddComponent<meta::ShopPop>();
  Step();
  struct Case {
    int32_t index;
    int32_t gems;
    bool trades;
    int32_t gemsAfter;
    float moneyAfter;
  };
  // Each trade pays ten money per gem, for 10, 100, 1000 or 5000 gems. One gem short is refused,
  // and an index outside 0 to 3 is refused however many gems there are.
  for (const Case& c : {Case{3, 4999, false, 4999, 0}, Case{3, 5000, true, 0, 50000}, Case{0, 10, true, 0, 100},
                        Case{1, 150, true, 50, 1000}, Case{2, 1000, true, 0, 10000}, Case{4, 9999, false, 9999, 0},
                        Case{-1, 9999, false, 9999, 0}}) {
    SCOPED_TRACE(c.index);
    wallet->SetGems2(c.gems);
    // SetMoney adds to the balance, so adding its negative empties it; SetGems2 replaces the gem
    // count outright. Together they keep one case from leaking into the next.
    wallet->SetMoney(-wallet->money());
    EXPECT_EQ(shop->Exchange(c.index), c.trades);
    EXPECT_EQ(wallet->GetGems(), c.gemsAfter);
    EXPECT_FLOAT_EQ(wallet->money(), c.moneyAfter);
  }
}

TEST_F(BoostsAndRewardsTest, ChestGoldIsPaidAndFailedLoadsBackOffUpTo64Seconds) {
  MakeGame();
  engine::GameObject* object = engine::GameObject::Create("Reward");
  auto* reward = object->AddComponent<meta::MAXReward>();
  Step();
  EXPECT_GE(reward->RandomChestOfGold, 800);
  EXPECT_LE(reward->RandomChestOfGold, 2499);
  EXPECT_TRUE(reward->AdsGetReward(meta::MAXReward::kChestGold));
  EXPECT_FLOAT_EQ(wallet->money(), static_cast<float>(reward->RandomChestOfGold));
  EXPECT_FALSE(reward->AdsGetReward(5));
  // The delay doubles with each failure in a row and stays at 64 from the sixth on.
  const float delays[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (float delay : delays) {
    reward->OnRewardedAdFailedEvent();
    EXPECT_FLOAT_EQ(reward->lastRetryDelay, delay);
  }
  // A successful load ends the run of failures, so the next one waits 2 s again rather than 64.
  reward->OnRewardedAdLoadedEvent();
  reward->OnRewardedAdFailedEvent();
  EXPECT_FLOAT_EQ(reward->lastRetryDelay, 2);
}

TEST_F(BoostsAndRewardsTest, AnalyticsHooksFillTheirKeysAndClearThem) {
  engine::GameObject* object = engine::GameObject::Create("Analytics");
  auto* events = object->AddComponent<meta::AppMetEvents>();
  state().ContinueCounter = 2;
  events->LevelFinishEvent(7, "lose", 3, 125.6f);
  // The working map must be empty after sending, or keys such as "max_wave" would turn up in the
  // next event; lastEvent keeps what was sent.
  EXPECT_TRUE(events->eventParameters.empty());
  EXPECT_EQ(events->lastEvent, (meta::AppMetEvents::Parameters{{"max_wave", "7"},
                                                               {"result", "lose"},
                                                               {"level_count", "3"},
                                                               {"level_random", "0"},
                                                               {"level_time", "126"},
                                                               {"continue", "2"}}));
  events->LevelStartEvent("normal", 1, 4);
  EXPECT_EQ(events->lastEvent,
            (meta::AppMetEvents::Parameters{
                {"level_type", "normal"}, {"level_number", "1"}, {"level_count", "4"}, {"level_random", "0"}}));
  events->VideoAdsStartded("rewarded", "chest", 1);
  EXPECT_EQ(events->lastEvent.at("result"), "start");
  events->IAP("sm_gems_099", "USD", "0.99", "buy_gem");
  EXPECT_EQ(events->lastEvent.at("inapp_type"), "buy_gem");
}

}  // namespace
