// Idle income: the offer for the time away (edges, the cap, clocks set back or years ahead),
// the income per minute while playing, and its level across a restart.
#include <gtest/gtest.h>

#include <string>

#include "meta/MetaState.h"
#include "meta/MetaTestKit.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::PlayerPrefs;
using meta::EarnBuild;

class IdleIncomeTest : public bktest::MetaFixture {};

TEST(OfflineIncome, GrowsWithTheTimeAwayUpToTheCapAndNeverGoesNegative) {
  struct Case {
    int64_t away;
    int32_t level;
    int32_t income;
  };
  constexpr int64_t kHour = 3600;
  constexpr int64_t kYear = 365 * 24 * kHour;
  const Case cases[] = {
      {50, 3, 0},                 // a minute or less: nothing
      {60, 3, 0},                 //
      {61, 3, 3},                 //
      {30 * 60, 3, 90},           // whole minutes x level
      {9 * kHour, 1, 1000},       // from 8 h: 1000 at least
      {9 * kHour, 2, 1000},       //
      {8 * kHour - 60, 3, 1437},  // 7 h 59 min at level 3
      {8 * kHour, 3, 1440},       // and 8 h pays no less
      {9 * kHour, 3, 1440},       // the 8-hour amount
      {50 * kYear, 400, 192000},  // years ahead: the cap, no overflow
      {-kHour, 3, 0},             // a clock set back
      {-50 * kYear, 3, 0},        //
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EarnBuild::OfflineIncome(c.away, c.level), c.income) << c.away << " s at level " << c.level;
  }
  for (int64_t away = 0; away <= 10 * kHour; away += 60) {
    ASSERT_LE(EarnBuild::OfflineIncome(away, 5), EarnBuild::OfflineIncome(away + 60, 5)) << away;
  }
}

TEST_F(IdleIncomeTest, OfferIsWorkedOutOncePerProcessAndCollectedOnceOrDouble) {
  MakeSession();
  Restart(30 * 60);
  MakeSession();
  PlayerPrefs::SetInt("earnLevel", 2);
  EarnBuild* earn = MakeEarn();
  engine::GameObject* label = engine::GameObject::Create("Offline");
  earn->_earnOfflineDisplayText = label->AddComponent<engine::Text>();
  Step();
  EXPECT_EQ(earn->OfflineEarn, 90);
  EXPECT_EQ(earn->_earnOfflineDisplayText->text(), "+90");
  earn->AdsCollectX2();
  EXPECT_FLOAT_EQ(wallet->money(), 180);
  earn->CloseWindow();  // already collected
  EXPECT_FLOAT_EQ(wallet->money(), 180);
  // A second building in the same process offers nothing.
  EarnBuild* again = MakeEarn();
  Step();
  EXPECT_EQ(again->OfflineEarn, 0);
}

TEST_F(IdleIncomeTest, ClockSetBackOffersNothingAndYearsAheadOffersTheCap) {
  MakeSession();
  Restart(-5 * 3600);
  MakeSession();
  EXPECT_EQ(meta::TimeLastSession::ts(), 0);
  EarnBuild* earn = MakeEarn();
  Step();
  EXPECT_EQ(earn->OfflineEarn, 0);
  Restart(int64_t{20} * 365 * 24 * 3600);
  MakeSession();
  earn = MakeEarn();
  Step();
  EXPECT_EQ(earn->OfflineEarn, 1000);
  earn->CloseWindow();
  EXPECT_FLOAT_EQ(wallet->money(), 1000);
}

TEST_F(IdleIncomeTest, UpgradedTwicePaysThreeAMinuteAlsoAfterARestart) {
  MakeSession();
  EarnBuild* earn = MakeEarn();
  Step();
  earn->Upgrade();
  earn->Upgrade();
  Restart(0);
  MakeSession();
  earn = MakeEarn();
  Step();
  EXPECT_EQ(earn->level, 3);
  RunSeconds(60.1f);
  EXPECT_FLOAT_EQ(wallet->money(), 3);
}

TEST(SessionClock, LocalTimeTextReadsBackAndNonsenseIsRefused) {
  const int64_t local = 1'700'000'000 + 3600;  // 2023-11-14 23:13:20
  EXPECT_EQ(meta::TimeLastSession::FormatLocal(local), "11/14/2023 11:13:20 PM");
  EXPECT_EQ(meta::TimeLastSession::FormatLocal(0), "1/1/1970 12:00:00 AM");
  for (int64_t at : {int64_t{0}, local, int64_t{951782400} /* 2000-02-29 */, int64_t{4102444799}}) {
    EXPECT_EQ(meta::TimeLastSession::ParseLocal(meta::TimeLastSession::FormatLocal(at)), at);
  }
  for (const char* bad : {"", "yesterday", "13/1/2023 1:00:00 AM", "1/1/2023 13:00:00 PM", "1/1/2023 1:00:00"}) {
    EXPECT_FALSE(meta::TimeLastSession::ParseLocal(bad).has_value()) << bad;
  }
}

TEST_F(IdleIncomeTest, UnreadableLastSessionMeansNoTimeAway) {
  PlayerPrefs::SetString("LastSession", "not a date");
  MakeSession();
  EXPECT_EQ(meta::TimeLastSession::ts(), 0);
}

}  // namespace
