// Callback handling common to every position, end to end over the fixed proxy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "AdsFixture.h"
#include "ads/filter/AdFilterCount.h"
#include "ads/filter/AdFilterTime.h"
#include "ads/position/RewardAd.h"
#include "core/PlayerPrefsMgr.h"

using sdk::ad::position::AdPosition;
using sdk::ad::position::RewardAd;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts the base hooks that the kinds leave empty.
class ProbePosition final : public AdPosition {
 public:
  using AdPosition::AdPosition;
  std::string LogTag() const override { return "[Probe]"; }
  int loaded = 0, expanded = 0, collapsed = 0, videoStarted = 0, videoComplete = 0;

 protected:
  void onAdLoaded() override { ++loaded; }
  void onAdExpanded() override { ++expanded; }
  void onAdCollapsed() override { ++collapsed; }
  void onAdVideoStarted() override { ++videoStarted; }
  void onAdVideoComplete() override { ++videoComplete; }
};

class AdPositionCallbackTest : public adtest::AdsFixture {};

}  // namespace

TEST_F(AdPositionCallbackTest, RewardedShowDeliversTheFullSequenceOneFrameLater) {
  RewardAd ad("revive", 7);
  auto count = std::make_shared<sdk::ad::filter::AdFilterCount>("revive", "", 2, false);
  ad.AddAdFilter(count);
  ad.AddAdListener(Recorder());
  // The daily count at each event shows where the show is recorded.
  ad.AddAdListener(sdk::ad::AdAction(
      &ad, [this, &ad](int32_t, sdk::ad::AdType) { trace.push_back("daily=" + std::to_string(ad.dailyCount())); }));

  ad.ShowRewardAd(Mark("reward"), Mark("fail"));
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_TRUE(ad.canCallBack());

  Step();
  EXPECT_THAT(trace, ElementsAre("7:Show", "daily=0", "7:Reward", "daily=1", "reward", "7:Close", "daily=1"));
  EXPECT_FALSE(ad.canCallBack());
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt("Daily_Count_revive", -5), 1);
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt(count->GetRecordKey(), -5), 0);  // OnShow ran
  EXPECT_EQ(ad.GetRewardAdTimes(), 1);
}

TEST_F(AdPositionCallbackTest, VideoCallbacksReachOnlyTheHooksAndOnlyDuringAShow) {
  ProbePosition probe("probe", 9);
  probe.AddAdListener(Recorder());
  probe.OnAction("ad_onAdVideoStarted", 9, "");
  Step();
  EXPECT_EQ(probe.videoStarted, 0);

  probe.setCanCallBack(true);
  probe.OnAction("ad_onAdVideoStarted", 9, "");
  probe.OnAction("ad_onAdVideoComplete", 9, "");
  Step();
  EXPECT_EQ(probe.videoStarted, 1);
  EXPECT_EQ(probe.videoComplete, 1);
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(AdPositionCallbackTest, OtherPositionNumberChangesNothing) {
  RewardAd ad("a", 7);
  ad.AddAdListener(Recorder());
  ad.setCanCallBack(true);
  ad.OnAction("ad_onAdShow", 8, "");
  ad.OnAction("ad_onAdClosed", 8, "");
  Step();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(ad.dailyCount(), 0);
  EXPECT_TRUE(ad.canCallBack());
}

TEST_F(AdPositionCallbackTest, KeysAreComparedIgnoringCase) {
  RewardAd ad("a", 7);
  ad.AddAdListener(Recorder());
  ad.setCanCallBack(true);
  ad.OnAction("AD_ONADSHOW", 7, "");
  ad.OnAction("ad_onadclicked", 7, "");
  ad.OnAction("Ad_OnAdClosed", 7, "");
  ad.OnAction("ad_onAdSomethingElse", 7, "");
  Step();
  EXPECT_THAT(trace, ElementsAre("7:Show", "7:Click", "7:Close"));
  EXPECT_EQ(ad.dailyCount(), 1);
}

TEST_F(AdPositionCallbackTest, AfterCloseShowIsIgnoredUntilTheNextShowCall) {
  ProbePosition probe("probe", 9);
  probe.AddAdListener(Recorder());
  probe.setCanCallBack(true);
  probe.OnAction("ad_onAdClosed", 9, "");
  Step();
  trace.clear();

  for (const char* key : {"ad_onAdShow", "ad_onAdRewardVerify", "ad_onAdClicked", "ad_onAdFailed", "ad_onAdClosed",
                          "ad_onAdLoaded", "ad_onAdExpanded", "ad_onAdCollapsed"})
    probe.OnAction(key, 9, "");
  Step();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(probe.dailyCount(), 0);
  EXPECT_EQ(probe.loaded, 1);  // these three are handled at any time
  EXPECT_EQ(probe.expanded, 1);
  EXPECT_EQ(probe.collapsed, 1);

  probe.setCanCallBack(true);
  probe.OnAction("ad_onAdShow", 9, "");
  Step();
  EXPECT_THAT(trace, ElementsAre("9:Show"));
}

TEST_F(AdPositionCallbackTest, ListenersRunInOrderAndCanBeRemoved) {
  RewardAd ad("a", 7);
  auto first = sdk::ad::AdAction(&trace, [this](int32_t, sdk::ad::AdType) { trace.push_back("first"); });
  ad.AddAdListener(first);
  ad.AddAdListener(Recorder());
  ad.setCanCallBack(true);
  ad.OnAction("ad_onAdShow", 7, "");
  Step();
  EXPECT_THAT(trace, ElementsAre("first", "7:Show"));

  trace.clear();
  ad.RemoveAdListener(first);
  ad.OnAction("ad_onAdShow", 7, "");
  Step();
  EXPECT_THAT(trace, ElementsAre("7:Show"));
}

TEST_F(AdPositionCallbackTest, AListenerRemovingAnEarlierOneDoesNotSkipTheNext) {
  RewardAd ad("a", 7);
  auto first = sdk::ad::AdAction(&trace, [this](int32_t, sdk::ad::AdType) { trace.push_back("first"); });
  int remover = 0;
  ad.AddAdListener(first);
  ad.AddAdListener(sdk::ad::AdAction(&remover, [this, &ad, &first](int32_t, sdk::ad::AdType) {
    trace.push_back("remover");
    ad.RemoveAdListener(first);
  }));
  ad.AddAdListener(Recorder());
  ad.setCanCallBack(true);
  ad.OnAction("ad_onAdShow", 7, "");
  Step();
  EXPECT_THAT(trace, ElementsAre("first", "remover", "7:Show"));
}

TEST_F(AdPositionCallbackTest, DailyCountIsSavedAndResetOnNewDay) {
  {
    RewardAd ad("daily", 7);
    ad.ShowRewardAd(nullptr, nullptr);
    Step();
    ad.ShowRewardAd(nullptr, nullptr);
    Step();
    EXPECT_EQ(ad.dailyCount(), 2);
  }
  RewardAd again("daily", 7);
  EXPECT_EQ(again.dailyCount(), 2);

  auto time = std::make_shared<sdk::ad::filter::AdFilterTime>("daily", "", 30, true);
  auto count = std::make_shared<sdk::ad::filter::AdFilterCount>("daily", "", 2, false);
  again.AddAdFilter(time, count);
  again.ShowRewardAd(nullptr, nullptr);
  Step();
  ASSERT_NE(Master::PlayerPrefsMgr::GetString(time->GetRecordKey(), "0"), "0");

  again.OnNewDay();
  EXPECT_EQ(again.dailyCount(), 0);
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt("Daily_Count_daily", -5), 0);
  EXPECT_EQ(Master::PlayerPrefsMgr::GetString(time->GetRecordKey(), "?"), "0");  // resets daily
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt(count->GetRecordKey(), -5), 0);       // does not
}

TEST_F(AdPositionCallbackTest, DestroyedPositionDropsQueuedCallbacks) {
  // The successor lives at the same address, so work queued for the old one would reach it.
  std::optional<RewardAd> slot;
  slot.emplace("gone", 7);
  slot->ShowRewardAd(Mark("reward"), nullptr);
  slot.reset();
  slot.emplace("next", 7);
  slot->AddAdListener(Recorder());
  slot->setCanCallBack(true);
  Step();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt("Daily_Count_next", 0), 0);

  // A destroyed position's handler is gone from the bridge (a sanitizer build sees a stale one).
  std::make_unique<RewardAd>("dead", 9).reset();
  slot->ShowRewardAd(Mark("reward"), nullptr);
  Step();
  EXPECT_THAT(trace, ElementsAre("7:Show", "7:Reward", "reward", "7:Close"));
}
