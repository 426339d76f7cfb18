#include <gtest/gtest.h>

#include "RecordingBridge.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Runtime.h"
#include "sdk/SdkLog.h"
#include "sdk/SdkTest.h"
#include "sdk/bridge/Mgr.h"
#include "support/RuntimeFixture.h"

namespace {

using sdk::SdkLog;

TEST(SdkLogTest, LineIsThePrefixAndEveryPartConcatenated) {
  const char* none = nullptr;
  EXPECT_EQ(SdkLog::makeMsg("a", 1, true, 0.5f, none, std::string("z")), "UBridge:a1True0.5z");
}

TEST(SdkLogTest, UnforcedLinesFollowTheSwitchForcedOnesAlwaysShow) {
  engine::LogCapture log;
  sdk::SdkTest::NeedLog(false);
  SdkLog::Log("info");
  SdkLog::LogWarning("warn");
  SdkLog::LogError("err");
  EXPECT_TRUE(log.lines().empty());
  SdkLog::Log(true, "info");
  SdkLog::LogWarning(true, "warn");
  SdkLog::LogError(true, "err");
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "UBridge:info"), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UBridge:warn"), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UBridge:err"), 1u);
}

TEST(SdkLogTest, OnIosInformationLinesGoToTheNativePrinter) {
  bktest::FreshSystemState freshState;
  bktest::TempDir data;
  engine::Runtime rt(engine::RuntimeOptions{
      .dataDir = data.path(), .assetsDir = BK_ASSETS_DIR, .platform = engine::RuntimePlatform::IPhonePlayer});
  auto bridge = std::make_unique<sdktest::RecordingBridge>();
  auto& calls = bridge->calls;
  ASSERT_TRUE(sdk::bridge::Mgr::Install(std::move(bridge)));
  engine::LogCapture log;
  sdk::SdkTest::NeedLog(true);

  SdkLog::Log("hello");
  SdkLog::LogWarning("careful");
  EXPECT_EQ(calls, (std::vector<sdktest::Call>{{"Set", "PrintLog", 0, false, "UBridge:hello"}}));
  EXPECT_FALSE(log.Contains("hello"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UBridge:careful"), 1u);
}

}  // namespace
