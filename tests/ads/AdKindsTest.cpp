// Main paths of the five position kinds, observed as the bridge calls they send.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/filter/AdFilterCount.h"
#include "ads/filter/AdFilterVip.h"
#include "ads/position/BannerAd.h"
#include "ads/position/FullAd.h"
#include "ads/position/NativeAd.h"
#include "ads/position/OpenAd.h"
#include "ads/position/RewardAd.h"
#include "core/PlayerPrefsMgr.h"
#include "sdk/Sdk.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace sdk::ad;
using namespace sdk::ad::position;
using sdk::ad::filter::AdFilterCount;
using sdk::ad::filter::AdFilterVip;

namespace {

class AdKindsTest : public adtest::AdsFixture {
 protected:
  std::shared_ptr<AdFilterVip> Vip() {
    return std::make_shared<AdFilterVip>([this] { return isVip; });
  }
  bool isVip = false;
};

}  // namespace

TEST_F(AdKindsTest, LogTagsNameKindAndNumber) {
  EXPECT_EQ(BannerAd("b", 1, true).LogTag(), "[BannerAd,name:b,pId:1]");
  EXPECT_EQ(NativeAd("n", 2).LogTag(), "[NativeAd,name:n,pId:2]");
  EXPECT_EQ(FullAd("f", 3).LogTag(), "[FullAd,name:f,pId:3]");
  EXPECT_EQ(OpenAd("o", 4).LogTag(), "[OpenAd,name:o,pId:4]");
  EXPECT_EQ(RewardAd("r", 5).LogTag(), "[RewardAd,name:r,pId:5]");
}

TEST_F(AdKindsTest, BannerSendsItsLayoutOnceAndOnlyTogglesAfterwards) {
  BannerAd banner("top", 11, true);
  banner.setMargin(1, 2, 3, 4);
  banner.SetVisible(true);
  EXPECT_EQ(Sent(R"([Do]--ad_load2ShowBanner--11--False--{"isTop":true,"marginLeft":1,"marginRight":3,)"
                 R"("marginTop":2,"marginBottom":4,"event":{"ext_key1":"top"}})"),
            1u);
  EXPECT_EQ(Sent("[Do]--ad_bannerVisible--11--True--"), 1u);
  EXPECT_TRUE(banner.HasVisible());

  log.Clear();
  banner.SetVisible(true);  // already visible: logged, nothing sent
  EXPECT_EQ(Sent("[BannerAd,name:top,pId:11]visible:True,hasVisible:True"), 1u);
  EXPECT_EQ(Sent("[Do]--"), 0u);

  banner.SetVisible(false);
  EXPECT_EQ(Sent("[BannerAd,name:top,pId:11]SetBannerVisible: false"), 1u);
  EXPECT_EQ(Sent("[Do]--ad_bannerVisible--11--False--"), 1u);
  EXPECT_FALSE(banner.canCallBack());

  log.Clear();
  banner.SetVisible(true);
  EXPECT_EQ(Sent("ad_load2ShowBanner"), 0u);
  EXPECT_EQ(Sent("[Do]--ad_bannerVisible--11--True--"), 1u);
  EXPECT_TRUE(banner.canCallBack());
}

TEST_F(AdKindsTest, BannerShowRefusedByFiltersSendsNothing) {
  BannerAd banner("b", 11, false);
  isVip = true;
  banner.AddAdFilter(Vip());
  EXPECT_FALSE(banner.PreShow());
  banner.SetVisible(true);
  EXPECT_EQ(Sent("[Do]--"), 0u);
  EXPECT_FALSE(banner.HasVisible());

  isVip = false;
  EXPECT_TRUE(banner.PreShow());
  EXPECT_EQ(Sent("[Do]--ad_loadAd--11--False--"), 1u);
}

TEST_F(AdKindsTest, BannerLoadAsksOnlyVipFilters) {
  BannerAd banner("b", 11, false);
  auto count = std::make_shared<AdFilterCount>("b", "", 2, false);
  Master::PlayerPrefsMgr::SetInt(count->GetRecordKey(), 0);  // would refuse a show
  banner.AddAdFilter(count, Vip());
  EXPECT_TRUE(banner.PreShow());
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt(count->GetRecordKey(), -5), 0);
}

TEST_F(AdKindsTest, NativeSendsTheRectangleOnlyWhenItChanged) {
  NativeAd native("n", 12);
  native.updateXyWh(0, 0, 0, 0);  // first send always happens
  EXPECT_EQ(Sent(R"([Do]--ad_nativeUpdateXyWh--12--False--{"x":0,"y":0,"w":0,"h":0})"), 1u);

  native.updateXyWh(0, 0, 0, 0);
  native.SetVisible(true);  // the rectangle is unchanged: only visibility
  EXPECT_EQ(Sent("ad_nativeUpdateXyWh"), 1u);
  EXPECT_EQ(Sent("[Do]--ad_nativeVisible--12--True--"), 1u);

  native.updateXyWh(10, 20, 300, 250);
  EXPECT_EQ(Sent(R"([Do]--ad_nativeUpdateXyWh--12--False--{"x":10,"y":20,"w":300,"h":250})"), 1u);

  native.SetVisible(false);
  EXPECT_EQ(Sent("[NativeAd,name:n,pId:12]SetNativteVisible: false"), 1u);
  EXPECT_EQ(Sent("[Do]--ad_nativeVisible--12--False--"), 1u);
  EXPECT_FALSE(native.canCallBack());

  log.Clear();
  native.Load2Show();
  EXPECT_EQ(Sent(R"([Do]--ad_load2ShowNative--12--False--{"ext_key1":"n"})"), 1u);
  EXPECT_EQ(Sent("[Do]--ad_nativeVisible--12--True--"), 1u);
  native.CloseAd();
  EXPECT_EQ(Sent("[Do]--ad_closeAd--12--False--"), 1u);
}

TEST_F(AdKindsTest, NativeRectangleSentWhileHiddenIsNotSentAgainOnShow) {
  NativeAd native("n", 12);
  native.updateXyWh(1, 1, 1, 1);
  log.Clear();
  native.SetVisible(true);
  EXPECT_EQ(Sent("ad_nativeUpdateXyWh"), 0u);
}

TEST_F(AdKindsTest, FullReportsPageShowEvenWhenVipForbidsLoading) {
  FullAd full("f", 13);
  full.AddAdFilter(Vip());
  isVip = true;
  EXPECT_FALSE(full.PreShow());
  EXPECT_EQ(Sent(R"([Do]--ad_adPageShow--13--False--{"ext_key1":"f"})"), 1u);
  EXPECT_EQ(Sent("ad_loadAd"), 0u);
  EXPECT_FALSE(full.CheckShow(Mark("closed")));
  EXPECT_EQ(Sent("ad_showOrLoadAd"), 0u);

  isVip = false;
  EXPECT_TRUE(full.PreShow());
  EXPECT_EQ(Sent("[Do]--ad_loadAd--13--False--"), 1u);
}

TEST_F(AdKindsTest, FullShowRunsTheCloseActionOnce) {
  FullAd full("f", 13);
  full.AddAdListener(Recorder());
  EXPECT_TRUE(full.CheckShow(Mark("closed")));
  EXPECT_EQ(Sent(R"([Is]--ad_showOrLoadAd--13--{"ext_key1":"f"}=>True)"), 1u);
  Step();
  EXPECT_THAT(trace, ElementsAre("13:Show", "13:Close", "closed"));
  EXPECT_EQ(full.GetFullAdTimes(), 1);
  EXPECT_EQ(full.dailyCount(), 1);

  trace.clear();
  full.setCanCallBack(true);
  full.OnAction("ad_onAdClosed", 13, "");
  Step();
  EXPECT_THAT(trace, ElementsAre("13:Close"));  // the action was forgotten
}

TEST_F(AdKindsTest, OpenShowsOnlyAfterAnAllowedPreShow) {
  OpenAd open("o", 14);
  open.AddAdListener(Recorder());
  EXPECT_FALSE(open.CheckShow(Mark("closed")));
  EXPECT_EQ(Sent("ad_showOpenAd"), 0u);

  EXPECT_TRUE(open.PreShow());
  EXPECT_EQ(Sent("[Do]--ad_loadAd--14--False--"), 1u);
  EXPECT_TRUE(open.CheckShow(Mark("closed")));
  Step();
  EXPECT_THAT(trace, ElementsAre("14:Show", "14:Close", "closed"));

  // Filters are not asked again on show, and the load flag stays set.
  trace.clear();
  isVip = true;
  open.AddAdFilter(Vip());
  EXPECT_TRUE(open.CheckShow(nullptr));
  EXPECT_FALSE(open.PreShow());
  EXPECT_FALSE(open.CheckShow(nullptr));
  EXPECT_FALSE(open.canCallBack());
}

TEST_F(AdKindsTest, RewardPageClickOnlyAfterPreShow) {
  RewardAd reward("r", 15);
  reward.ShowRewardAd(nullptr, nullptr);
  EXPECT_EQ(Sent("ad_adPageClick"), 0u);
  EXPECT_EQ(Sent(R"([Is]--ad_showRewardAd--15--{"ext_key1":"r"}=>True)"), 1u);
  Step();

  reward.PreShow();
  EXPECT_EQ(Sent(R"([Do]--ad_adPageShow--15--False--{"ext_key1":"r"})"), 1u);
  EXPECT_EQ(Sent("[Do]--ad_loadRewardAd--15--False--"), 1u);
  reward.ShowRewardAd(nullptr, nullptr);
  EXPECT_EQ(Sent(R"([Do]--ad_adPageClick--15--False--{"ext_key1":"r"})"), 1u);
  Step();
  reward.ShowRewardAd(nullptr, nullptr);
  EXPECT_EQ(Sent("ad_adPageClick"), 1u);
}

TEST_F(AdKindsTest, RewardLoad2ShowDeliversTheReward) {
  RewardAd reward("r", 15);
  reward.AddAdListener(Recorder());
  reward.PreShow();
  reward.Load2ShowRewardAd(Mark("reward"), Mark("fail"));
  EXPECT_EQ(Sent("[Do]--ad_adPageClick--15--"), 1u);
  EXPECT_EQ(Sent(R"([Do]--ad_load2ShowReward--15--False--{"ext_key1":"r"})"), 1u);
  Step();
  EXPECT_THAT(trace, ElementsAre("15:Show", "15:Reward", "reward", "15:Close"));
  EXPECT_EQ(reward.GetRewardAdTimes(), 1);
}

TEST_F(AdKindsTest, RewardFailRunsOnlyTheFailActionAndCloseRunsNeither) {
  struct Case {
    const char* injected;
    std::vector<std::string> trace;
  };
  const Case cases[] = {{"ad_onAdFailed", {"15:Fail", "fail"}}, {"ad_onAdClosed", {"15:Close"}}};
  RewardAd* target = nullptr;
  const char* injected = nullptr;
  // Registered before the position, so it sees the show first and reports its key ahead of it.
  sdk::Sdk::addAction(sdk::SdkAction::OnAction(&target, [&](const std::string& key, int32_t id, const std::string&) {
    if (target && key == "ad_onAdShow") target->OnAction(injected, id, "");
  }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.injected);
    trace.clear();
    injected = c.injected;
    RewardAd reward("r", 15);
    target = &reward;
    reward.AddAdListener(Recorder());
    reward.ShowRewardAd(Mark("reward"), Mark("fail"));
    Step();
    target = nullptr;
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(reward.dailyCount(), 0);
  }
}

TEST_F(AdKindsTest, ReusingOneEventForTwoOperationsThrows) {
  RewardAd reward("r", 15);
  AdEvent event;
  reward.PreShow(&event);
  EXPECT_THROW(reward.ShowRewardAd(nullptr, nullptr, &event), std::invalid_argument);
}
