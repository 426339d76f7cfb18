#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/Sdk.h"
#include "sdk/SdkAb.h"
#include "sdk/bridge/FixedAndroidProxy.h"

namespace {

using sdk::SdkAb;
using sdktest::SdkFixture;

TEST_F(SdkFixture, AbReadsOverTheFixedProxy) {
  sdk::Sdk::OnGameInit();
  EXPECT_TRUE(SdkAb::AllowGameFun());
  EXPECT_TRUE(SdkAb::IsRateOpen());
  EXPECT_EQ(SdkAb::GetAbIntValue("audit_mode_switch", 0), 2);
  EXPECT_FALSE(SdkAb::GetAbBooleanValue("audit_mode_switch"));
  EXPECT_EQ(SdkAb::GetAbIntValue("absent", 9), 9);
  EXPECT_EQ(SdkAb::GetAbStringValue("absent", "dflt"), "dflt");
  EXPECT_EQ(SdkAb::GetAbStringValue("fun_rate_switch", "dflt"), "1");
  EXPECT_FLOAT_EQ(SdkAb::GetAbFloatValue("absent", 0.25f), 0.25f);
  EXPECT_TRUE(SdkAb::HadInitNtpTime());
  EXPECT_EQ(SdkAb::GetCurrentNtpTime(), clock->NowUnixMillis());
}

TEST_F(SdkFixture, AbRemoteMinusOneReadsAsTheDefault) {
  sdk::bridge::FixedAndroidProxy::SetTestJson({{"gap", -1}});
  EXPECT_EQ(SdkAb::GetAbIntValue("gap", 4), 4);
}

TEST_F(SdkFixture, AbListenersRunOnlyWhenTheNewsArrives) {
  sdk::Sdk::OnGameInit();
  int abRuns = 0;
  int ntpRuns = 0;
  SdkAb::AddAbListener(SdkAb::Action(&abRuns, [&abRuns] { ++abRuns; }));
  SdkAb::AddNtpListener(SdkAb::Action(&ntpRuns, [&ntpRuns] { ++ntpRuns; }));

  // The fixed proxy never reports A/B or network-time news, even around ads.
  sdk::Sdk::Is("ad_showRewardAd", 1, "");
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(abRuns, 0);
  EXPECT_EQ(ntpRuns, 0);

  // News from a native side is handled on a later frame, keys compared ignoring case.
  SdkAb::OnAction("AB_ONSUCCESS", 0, "");
  SdkAb::OnAction("ab_onCurrentServerTime", 0, "");
  SdkAb::OnAction("ab_onFailed", 0, "");
  EXPECT_EQ(abRuns, 0);
  Step();
  EXPECT_EQ(abRuns, 1);
  EXPECT_EQ(ntpRuns, 1);

  SdkAb::RemoveAbListener(SdkAb::Action(&abRuns, [] {}));
  SdkAb::OnAction("ab_onSuccess", 0, "");
  Step();
  EXPECT_EQ(abRuns, 1);
}

TEST_F(SdkFixture, AbInitRegistersItsHandlerOnce) {
  auto& bridge = UseRecordingBridge();
  SdkAb::Init();
  SdkAb::Init();
  EXPECT_EQ(bridge.lists.Of<sdk::SdkAction::OnAction>().size(), 1u);
  EXPECT_EQ(bridge.calls, (std::vector<sdktest::Call>{{"Is", "allowGameFun", 0, false, ""}}));
}

}  // namespace
