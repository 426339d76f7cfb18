// Filter sequences through a position, with saved state and the engine's manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "ads/filter/AdFilterCount.h"
#include "ads/filter/AdFilterFirstNoShow.h"
#include "ads/filter/AdFilterTime.h"
#include "ads/filter/AdFilterVip.h"
#include "ads/position/RewardAd.h"
#include "core/PlayerPrefsMgr.h"
#include "sdk/bridge/FixedAndroidProxy.h"

using Master::PlayerPrefsMgr;
using sdk::ad::position::RewardAd;
using ::testing::ElementsAreArray;
using namespace sdk::ad::filter;

namespace {

class AdFilterTest : public adtest::AdsFixture {
 protected:
  // One attempt: ask the filters; when allowed, show and let the callbacks record it.
  bool Attempt(RewardAd& ad, bool showWhenAllowed = true) {
    const bool allowed = ad.IsCanShow();
    if (allowed && showWhenAllowed) {
      ad.ShowRewardAd(nullptr, nullptr);
      Step();
    }
    return allowed;
  }
  std::vector<bool> Attempts(RewardAd& ad, int n) {
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) out.push_back(Attempt(ad));
    return out;
  }
  static void SetAb(const nlohmann::json& values) {
    auto json = sdk::bridge::FixedAndroidProxy::GetTestJson();
    json.update(values);
    sdk::bridge::FixedAndroidProxy::SetTestJson(json);
  }
};

}  // namespace

TEST_F(AdFilterTest, CountThresholdTwoPausesTwoAttemptsAfterEachShow) {
  RewardAd ad("gap", 1);
  ad.AddAdFilter(std::make_shared<AdFilterCount>("gap", "", 2, false));
  EXPECT_THAT(Attempts(ad, 7), ElementsAreArray({true, false, false, true, false, false, true}));
  EXPECT_TRUE(log.Contains("[RewardAd,name:gap,pId:1]---AdFilterCount:YES(Never)---target:2"));
  EXPECT_TRUE(log.Contains("[RewardAd,name:gap,pId:1]---AdFilterCount:NO---hasCount:1---target:2"));
  EXPECT_TRUE(log.Contains("[RewardAd,name:gap,pId:1]AdFilterCount:OnShow()"));
}

TEST_F(AdFilterTest, CountAllowedAttemptWithoutShowLeavesTheNextAllowed) {
  RewardAd ad("gap", 1);
  ad.AddAdFilter(std::make_shared<AdFilterCount>("gap", "", 2, false));
  Attempts(ad, 3);  // show, refuse, refuse
  EXPECT_TRUE(Attempt(ad, false));
  EXPECT_TRUE(Attempt(ad, false));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("AdFilter_Count__gap", -5), 2);
}

TEST_F(AdFilterTest, FirstNoShowRefusesTheFirstThreeChecks) {
  RewardAd ad("first", 1);
  ad.AddAdFilter(std::make_shared<AdFilterFirstNoShow>("first", "", 3, true));
  EXPECT_THAT(Attempts(ad, 5), ElementsAreArray({false, false, false, true, true}));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("AdFilter_First__first", -5), 5);
  EXPECT_TRUE(log.Contains("[RewardAd,name:first,pId:1]---AdFilterFirstNoShow:NO---hadCheckTimes:2---target:3"));
  EXPECT_TRUE(log.Contains("[RewardAd,name:first,pId:1]---AdFilterFirstNoShow:YES---hadCheckTimes:3---target:3"));

  ad.OnNewDay();
  EXPECT_FALSE(Attempt(ad));
}

TEST_F(AdFilterTest, TimeThresholdThirtySeconds) {
  RewardAd ad("time", 1);
  ad.AddAdFilter(std::make_shared<AdFilterTime>("time", "", 30, false));
  ASSERT_TRUE(Attempt(ad));
  const int64_t shownAt = std::stoll(PlayerPrefsMgr::GetString("AdFilter_Time__time", "0"));
  EXPECT_EQ(shownAt, clock->NowUnixMillis());

  clock->Set(shownAt + 29'900);
  EXPECT_FALSE(ad.IsCanShow());
  EXPECT_TRUE(log.Contains("[RewardAd,name:time,pId:1]---AdFilterTime:NO---hasTime:29's---target：30's"));
  clock->Set(shownAt + 30'000);
  EXPECT_TRUE(ad.IsCanShow());
  // The difference is absolute: a clock set back by more than the interval also allows.
  clock->Set(shownAt - 31'000);
  EXPECT_TRUE(ad.IsCanShow());
}

TEST_F(AdFilterTest, TimeFilterReadsTheEngineClock) {
  EXPECT_EQ(AdFilterTime::GetLocalTime(), bktest::kFixtureStartMillis);
  clock->Advance(1234);
  EXPECT_EQ(AdFilterTime::GetLocalTime(), bktest::kFixtureStartMillis + 1234);
}

// A saved time that is not a number, or out of range, is logged, read as never shown, and
// rewritten by the next show.
TEST_F(AdFilterTest, UnusableSavedTimeIsLoggedAllowedAndRewrittenOnShow) {
  const struct {
    const char* stored;
    const char* reason;
  } cases[] = {
      {"12ab", "is not a number"},
      {"", "is not a number"},
      {"1.5", "is not a number"},
      {"abc", "is not a number"},
      {"-1", "is out of range"},
      {"-9223372036854775808", "is out of range"},
      {"9223372036854775807", "is out of range"},
      {"7258118400001", "is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefsMgr::SetString("AdFilter_Time__t", c.stored);
    RewardAd ad("t", 1);
    ad.AddAdFilter(std::make_shared<AdFilterTime>("t", "", 30, false));
    log.Clear();
    EXPECT_TRUE(Attempt(ad));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, std::string("AdFilter_Time__t\" ") + c.reason + ": \"" + c.stored),
              1u);
    EXPECT_EQ(PlayerPrefsMgr::GetString("AdFilter_Time__t", ""), std::to_string(clock->NowUnixMillis()));
    EXPECT_FALSE(ad.IsCanShow());  // the rewritten time works again
  }
}

TEST_F(AdFilterTest, TimeDifferenceStopsAtTheLimitForAClockAtAnExtreme) {
  RewardAd ad("time", 1);
  ad.AddAdFilter(std::make_shared<AdFilterTime>("time", "", 30, false));
  ASSERT_TRUE(Attempt(ad));
  clock->Set(std::numeric_limits<int64_t>::min());
  log.Clear();
  EXPECT_TRUE(ad.IsCanShow());
  EXPECT_TRUE(log.Contains("---AdFilterTime:YES---hasTime:9223372036854775's"));
}

TEST_F(AdFilterTest, FirstNoShowCountStopsAtItsLimitAndAllows) {
  PlayerPrefsMgr::SetInt("AdFilter_First__max", std::numeric_limits<int32_t>::max());
  RewardAd ad("max", 1);
  ad.AddAdFilter(std::make_shared<AdFilterFirstNoShow>("max", "", 3, false));
  EXPECT_TRUE(Attempt(ad));
  EXPECT_TRUE(Attempt(ad));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("AdFilter_First__max", 0), std::numeric_limits<int32_t>::max());
}

TEST_F(AdFilterTest, NegativeSavedCountsAreLoggedAndReadAsMissing) {
  PlayerPrefsMgr::SetInt("AdFilter_First__neg", -5);
  RewardAd first("neg", 1);
  first.AddAdFilter(std::make_shared<AdFilterFirstNoShow>("neg", "", 3, false));
  EXPECT_THAT(Attempts(first, 4), ElementsAreArray({false, false, false, true}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "AdFilter_First__neg\" is negative: -5"), 1u);

  PlayerPrefsMgr::SetInt("AdFilter_Count__neg", -5);
  RewardAd count("neg", 2);
  count.AddAdFilter(std::make_shared<AdFilterCount>("neg", "", 2, false));
  EXPECT_TRUE(count.IsCanShow());
  EXPECT_TRUE(log.Contains("[RewardAd,name:neg,pId:2]---AdFilterCount:YES(Never)---target:2"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "AdFilter_Count__neg\" is out of range: -5"), 1u);
}

TEST_F(AdFilterTest, ThresholdZeroAllowsAlwaysAndLogsTargetZero) {
  PlayerPrefsMgr::SetInt("AdFilter_Count__z", 0);
  PlayerPrefsMgr::SetString("AdFilter_Time__z", std::to_string(clock->NowUnixMillis()));
  SetAb({{"ab_zero", 0}});
  struct Case {
    std::shared_ptr<IAdFilter> filter;
    const char* line;
  };
  const Case cases[] = {
      {std::make_shared<AdFilterCount>("z", "", 0, false), "---AdFilterCount:YES---target:0"},
      {std::make_shared<AdFilterCount>("z", "ab_zero", 4, false), "---AdFilterCount:YES---target:0"},
      {std::make_shared<AdFilterFirstNoShow>("z", "", 0, false), "---AdFilterFirstNoShow:YES---target:0"},
      {std::make_shared<AdFilterFirstNoShow>("z", "ab_zero", 4, false), "---AdFilterFirstNoShow:YES---target:0"},
      {std::make_shared<AdFilterTime>("z", "", 0, false), "---AdFilterTime:YES---target:0"},
      {std::make_shared<AdFilterTime>("z", "ab_zero", 60, false), "---AdFilterTime:YES---target:0"},
  };
  RewardAd ad("z", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    log.Clear();
    EXPECT_TRUE(c.filter->Filter(ad));
    EXPECT_TRUE(c.filter->Filter(ad));
    EXPECT_EQ(log.Count(std::string("[RewardAd,name:z,pId:1]") + c.line), 2u);
  }
}

TEST_F(AdFilterTest, AbValueSetsTheThresholdAndBadOrMissingKeepsIt) {
  SetAb({{"ab_gap", 5}, {"ab_text", "three"}});
  RewardAd ad("ab", 1);
  struct Case {
    const char* abKey;
    int32_t expected;
  };
  const Case cases[] = {{"ab_gap", 5}, {"ab_text", 7}, {"ab_absent", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.abKey);
    AdFilterCount count("ab", c.abKey, 7, false);
    AdFilterFirstNoShow first("ab", c.abKey, 7, false);
    AdFilterTime time("ab", c.abKey, 7, false);
    count.Filter(ad);
    first.Filter(ad);
    time.Filter(ad);
    EXPECT_EQ(count.intervalCount(), c.expected);
    EXPECT_EQ(first.firstNoShowTimes(), c.expected);
    EXPECT_EQ(time.intervalTime(), c.expected);
  }

  // A remote value, once read, stays when the remote side later has none.
  AdFilterCount count("ab", "ab_gap", 7, false);
  count.Filter(ad);
  auto json = sdk::bridge::FixedAndroidProxy::GetTestJson();
  json.erase("ab_gap");
  sdk::bridge::FixedAndroidProxy::SetTestJson(json);
  count.Filter(ad);
  EXPECT_EQ(count.intervalCount(), 5);
}

TEST_F(AdFilterTest, VipFirstStopsTheCountFilter) {
  bool vip = true;
  RewardAd ad("vip", 1);
  ad.AddAdFilter(std::make_shared<AdFilterVip>([&vip] { return vip; }),
                 std::make_shared<AdFilterCount>("vip", "", 2, false));
  PlayerPrefsMgr::SetInt("AdFilter_Count__vip", 0);
  EXPECT_FALSE(ad.IsCanShow());
  EXPECT_TRUE(log.Contains("[RewardAd,name:vip,pId:1]is VIP,cannot LoadAd/Show"));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("AdFilter_Count__vip", -5), 0);

  vip = false;
  EXPECT_FALSE(ad.IsCanShow());  // now the count filter decides and counts
  EXPECT_EQ(PlayerPrefsMgr::GetInt("AdFilter_Count__vip", -5), 1);
}

TEST_F(AdFilterTest, SameKindAndNameShareSavedState) {
  RewardAd a("shared", 1);
  RewardAd b("other", 2);
  a.AddAdFilter(std::make_shared<AdFilterCount>("shared", "", 1, false));
  b.AddAdFilter(std::make_shared<AdFilterCount>("shared", "", 1, false));
  EXPECT_TRUE(Attempt(a));   // saves 0 under the shared key
  EXPECT_FALSE(Attempt(b));  // b sees a's show
  EXPECT_TRUE(Attempt(a));
  EXPECT_EQ(AdFilterCount("shared", "", 1, false).GetRecordKey(), "AdFilter_Count__shared");
  EXPECT_EQ(AdFilterVip(nullptr).GetRecordKey(), "vip");
}

TEST_F(AdFilterTest, DailyResetOnlyForFiltersThatAskForIt) {
  RewardAd ad("day", 1);
  auto countDaily = std::make_shared<AdFilterCount>("day", "", 2, true);
  auto firstKeep = std::make_shared<AdFilterFirstNoShow>("day", "", 1, false);
  ad.AddAdFilter(countDaily, firstKeep);
  Attempts(ad, 3);
  ASSERT_NE(PlayerPrefsMgr::GetInt("AdFilter_Count__day", -1), -1);
  const int32_t checks = PlayerPrefsMgr::GetInt("AdFilter_First__day", 0);

  ad.OnNewDay();
  EXPECT_EQ(PlayerPrefsMgr::GetInt("AdFilter_Count__day", 0), -1);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("AdFilter_First__day", 0), checks);
  EXPECT_TRUE(Attempt(ad));  // first attempt of the day shows again
}
