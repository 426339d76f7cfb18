#include <gtest/gtest.h>

#include <functional>

#include "SdkFixture.h"
#include "sdk/Sdk.h"
#include "sdk/SdkAb.h"
#include "sdk/bridge/EmptyProxy.h"

namespace {

using sdk::Sdk;
using sdktest::Call;
using sdktest::SdkFixture;

struct NamedCall {
  const char* name;
  std::function<void()> invoke;
  Call sent;
};

TEST_F(SdkFixture, NamedCallsSendTheirKeyAndLayout) {
  auto& bridge = UseRecordingBridge();
  const std::vector<NamedCall> table = {
      {"GetNotchScreen", [] { Sdk::GetNotchScreen(); }, {"GetInt", "notchScreen", 0, false, ""}},
      {"GetBuglyId", [] { Sdk::GetBuglyId(); }, {"GetString", "bugLyId", 0, false, ""}},
      {"IsUpdateUser", [] { Sdk::IsUpdateUser(); }, {"Is", "updateUser", 0, false, ""}},
      {"IsSdkReady", [] { Sdk::IsSdkReady(); }, {"Is", "sdkReady", 0, false, ""}},
      {"IsInstalled", [] { Sdk::IsInstalled("com.x"); }, {"Is", "isInstalled", 0, false, "com.x"}},
      {"HasAmazon", [] { Sdk::HasAmazon(); }, {"Is", "isInstalled", 0, false, "com.amazon.mShop.android.shopping"}},
      {"LaunchApp", [] { Sdk::LaunchApp("com.x"); }, {"Jump", "launchApp", 0, false, "com.x"}},
      {"Jump2Feedback", [] { Sdk::Jump2Feedback("a@b"); }, {"Jump", "feedback", 0, false, "a@b"}},
      {"Jump2SendEmail", [] { Sdk::Jump2SendEmail("a@b"); }, {"Jump", "sendEmail", 0, false, "a@b"}},
      {"Jump2PrivacyCenter", [] { Sdk::Jump2PrivacyCenter("u"); }, {"Jump", "privacyCenter", 0, false, "u"}},
      {"Jump2TermsUse", [] { Sdk::Jump2TermsUse("u"); }, {"Jump", "termsUse", 0, false, "u"}},
      {"Jump2GpMark", [] { Sdk::Jump2GpMark(); }, {"Jump", "market", 0, false, ""}},
      {"Jump2Amazon", [] { Sdk::Jump2Amazon(); }, {"Jump", "amazon", 0, false, ""}},
      {"GetAppName", [] { Sdk::GetAppName(); }, {"GetString", "appName", 0, false, ""}},
      {"GetEmail", [] { Sdk::GetEmail(); }, {"GetString", "email", 0, false, ""}},
      {"GetSysLanguageCode", [] { Sdk::GetSysLanguageCode(); }, {"GetString", "sysLanguageCode", 0, false, ""}},
      {"GetSysCountryCode", [] { Sdk::GetSysCountryCode(); }, {"GetString", "sysCountryCode", 0, false, ""}},
      {"GetNetCountryCode", [] { Sdk::GetNetCountryCode(); }, {"GetString", "ab_ntpCountryCode", 0, false, ""}},
      {"CopyTextToClipboard", [] { Sdk::CopyTextToClipboard("t"); }, {"Set", "copyTextToClipboard", 0, false, "t"}},
      {"GetHost", [] { Sdk::GetHost(); }, {"GetString", "host", 0, false, ""}},
      {"GetStringConfig", [] { Sdk::GetStringConfig("k"); }, {"GetString", "config_stringValue", 0, false, "k"}},
      {"GetBoolConfig", [] { Sdk::GetBoolConfig("k"); }, {"Is", "config_booleanValue", 0, false, "k"}},
      {"GetIntConfig", [] { Sdk::GetIntConfig("k"); }, {"GetInt", "config_intValue", 0, false, "k"}},
      {"GetDoubleConfig", [] { Sdk::GetDoubleConfig("k"); }, {"GetDouble", "config_doubleValue", 0, false, "k"}},
      {"GetHeader", [] { Sdk::GetHeader(); }, {"GetString", "header", 0, false, ""}},
      {"GetGaId", [] { Sdk::GetGaId(); }, {"GetString", "gaId", 0, false, ""}},
      {"GetProductId", [] { Sdk::GetProductId(); }, {"GetString", "productId", 0, false, ""}},
      {"GetVersionCode", [] { Sdk::GetVersionCode(); }, {"GetInt", "versionCode", 0, false, ""}},
      {"GetVersionName", [] { Sdk::GetVersionName(); }, {"GetString", "versionName", 0, false, ""}},
      {"GetPackageName", [] { Sdk::GetPackageName(); }, {"GetString", "packageName", 0, false, ""}},
      {"IsNetworkOk", [] { Sdk::IsNetworkOk(); }, {"Is", "networkOk", 0, false, ""}},
      {"GetMediaSource", [] { Sdk::GetMediaSource(); }, {"GetString", "mediaSource", 0, false, ""}},
      {"GetMediaSourceAdSet", [] { Sdk::GetMediaSourceAdSet(); }, {"GetString", "mediaSourceAdSet", 0, false, ""}},
      {"OnGameEnter", [] { Sdk::OnGameEnter(); }, {"On", "gameEnter", 0, false, ""}},
  };
  for (const auto& row : table) {
    bridge.calls.clear();
    row.invoke();
    ASSERT_EQ(bridge.calls.size(), 1u) << row.name;
    EXPECT_EQ(bridge.calls[0], row.sent) << row.name;
  }
}

TEST_F(SdkFixture, OnlyPrivacyAndLaunchReturnTheJumpAnswer) {
  auto& bridge = UseRecordingBridge();
  for (bool answer : {false, true}) {
    bridge.jumpAnswer = answer;
    EXPECT_EQ(Sdk::Jump2PrivacyCenter("u"), answer);
    EXPECT_EQ(Sdk::LaunchApp("p"), answer);
  }
}

TEST_F(SdkFixture, GameInitOverTheFixedProxy) {
  Sdk::OnGameInit();
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "UBridge:FixedAndroidProxy--Version:SDK_18.1.0"), 1u);
  // The Android descriptor is never read here, so its raw text is empty.
  EXPECT_EQ(ExactLines(engine::LogLevel::Warning, "UBridge:clazz: "), 1u);
  EXPECT_EQ(log.Count("UBridge:[On]--GameInit--0--"), 1u);
  EXPECT_TRUE(sdk::SdkAb::AllowGameFun());
}

TEST_F(SdkFixture, GameInitLogLinesWithLoggingOff) {
  sdk::SdkTest::NeedLog(false);
  Sdk::OnGameInit();
  // The descriptor warning is forced; the version line follows the switch.
  EXPECT_EQ(ExactLines(engine::LogLevel::Warning, "UBridge:clazz: "), 1u);
  EXPECT_FALSE(log.Contains("--Version:"));
}

TEST_F(SdkFixture, GameInitOverTheEmptyProxyWarnsTheVersion) {
  sdk::SdkTest::NeedLog(false);
  ASSERT_TRUE(sdk::bridge::Mgr::Install(sdk::bridge::EmptyProxy::Create()));
  Sdk::OnGameInit();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "EmptyProxy--Version:SDK_18.1.0"), 1u);
  EXPECT_FALSE(log.Contains("UBridge:EmptyProxy"));
  EXPECT_FALSE(sdk::SdkAb::AllowGameFun());
}

}  // namespace
