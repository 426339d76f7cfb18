#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdkFixture.h"
#include "platform/engine/Runtime.h"
#include "sdk/Sdk.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/FixedAndroidProxy.h"

namespace {

using sdk::bridge::Mgr;
using sdktest::SdkFixture;

TEST_F(SdkFixture, GetBridgeInstallsTheFixedProxyOnceAndKeepsIt) {
  sdk::IBridge* first = Mgr::GetBridge();
  EXPECT_NE(dynamic_cast<sdk::bridge::FixedAndroidProxy*>(first), nullptr);
  EXPECT_EQ(Mgr::GetBridge(), first);
  EXPECT_FALSE(Mgr::IsEmptyPackage());
  EXPECT_FALSE(Mgr::Install(sdk::bridge::EmptyProxy::Create()));
  EXPECT_EQ(Mgr::GetBridge(), first);
}

// The fixed proxy cannot be built without its settings; the empty proxy takes its place for good.
class MissingSettings : public ::testing::TestWithParam<const char*> {
 protected:
  bktest::FreshSystemState freshState;
};

TEST_P(MissingSettings, FallBackToTheSameEmptyProxy) {
  bktest::TempDir assets;
  if (std::string content = GetParam(); !content.empty()) {
    std::filesystem::create_directories(assets.path() / "settings");
    std::ofstream(assets.path() / "settings" / "sdk_fixed_proxy.json") << content;
  }
  bktest::TempDir data;
  engine::Runtime rt(engine::RuntimeOptions{.dataDir = data.path(), .assetsDir = assets.path()});

  sdk::IBridge* bridge = Mgr::GetBridge();
  EXPECT_NE(dynamic_cast<sdk::bridge::EmptyProxy*>(bridge), nullptr);
  EXPECT_TRUE(sdk::Sdk::IsEmptyPackage());
  EXPECT_EQ(Mgr::GetBridge(), bridge);
  // Without its own settings file the empty proxy still answers, with empty values.
  EXPECT_EQ(sdk::Sdk::GetAppName(), "");
  EXPECT_EQ(sdk::Sdk::GetHeader(), "");
}

INSTANTIATE_TEST_SUITE_P(Settings, MissingSettings,
                         ::testing::Values("", "{not json", "[1, 2]", R"({"appName": 5})",
                                           R"({"header": "not an object"})"));

TEST_F(SdkFixture, EveryCallWritesItsLineExceptPrintLog) {
  auto& bridge = UseRecordingBridge();
  bridge.isAnswer = true;
  bridge.strings["appName"] = "Brindlekeep";

  Mgr::On("gameEnter", 0, "");
  Mgr::Do("track", 512, true, "{}");
  Mgr::Is("networkOk", 0, "");
  Mgr::Jump("market", "", 3);
  Mgr::Set("copyTextToClipboard", 0, false, "hi", std::any(std::string("obj")));
  Mgr::Set("PrintLog", 0, false, "a line", {});
  Mgr::GetInt("notchScreen", 0, "");
  Mgr::GetString("appName", 0, "");
  Mgr::GetLong("ab_ntpTime", 0, "");
  Mgr::GetFloat("ab_floatValue", 0, "k");
  Mgr::GetDouble("config_doubleValue", 0, "k");
  Mgr::GetObject("any", 1, "s");

  std::vector<std::string> lines;
  for (const auto& line : log.lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "UBridge:[On]--gameEnter--0--",
                       "UBridge:[Do]--track--512--True--{}",
                       "UBridge:[Is]--networkOk--0--=>True",
                       "UBridge:[Jump]--market----3=>False",
                       "UBridge:[Set]--copyTextToClipboard--0--False--hi--obj",
                       "UBridge:[GetInt]--notchScreen--0--=>7",
                       "UBridge:[GetString]--appName--0--=>Brindlekeep",
                       "UBridge:[GetLong]--ab_ntpTime--0--=>8",
                       "UBridge:[GetFloat]--ab_floatValue--0--k=>0.5",
                       "UBridge:[GetDouble]--config_doubleValue--0--k=>1.25",
                       "UBridge:[GetObject]--any--1--s=>null",
                   }));
  // The PrintLog call still reaches the bridge.
  EXPECT_EQ(bridge.calls[5], (sdktest::Call{"Set", "PrintLog", 0, false, "a line"}));
}

TEST_F(SdkFixture, CallLinesFollowTheLogSwitch) {
  UseRecordingBridge();
  sdk::SdkTest::NeedLog(false);
  Mgr::On("gameEnter", 0, "");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
