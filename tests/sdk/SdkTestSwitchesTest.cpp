#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "core/Util.h"
#include "sdk/SdkTest.h"

namespace {

using sdk::SdkTest;
using sdktest::SdkFixture;

struct SwitchCase {
  const char* testConfig;
  bool needLog;
  bool testMode;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.testConfig; }

class SdkTestSwitches : public SdkFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SdkTestSwitches, InitReadsTheSwitches) {
  const SwitchCase& c = GetParam();
  SdkTest::NeedLog(false);
  UseRecordingBridge().strings["testConfig"] = c.testConfig;
  SdkTest::Init();
  EXPECT_EQ(SdkTest::NeedLog(), c.needLog);
  EXPECT_EQ(SdkTest::TestMode(), c.testMode);
  EXPECT_EQ(Master::Util::IsLog(), c.needLog || c.testMode);
  EXPECT_EQ(log.Contains("UBridge:testConfig--"), c.needLog);
}

INSTANTIATE_TEST_SUITE_P(Configs, SdkTestSwitches,
                         ::testing::Values(SwitchCase{R"({"log": true})", true, false},
                                           SwitchCase{R"({"vantorlog": false, "log": true})", true, false},
                                           SwitchCase{R"({"vantorlog": true})", true, false},
                                           SwitchCase{R"({"TestMode": true})", false, true},
                                           SwitchCase{R"({"testmode": true, "log": false})", false, true},
                                           SwitchCase{R"({"log": false, "testmode": false, "adtest": false})", false,
                                                      false},
                                           SwitchCase{R"({"log": tru)", false, false}, SwitchCase{"", false, false}));

TEST_F(SdkFixture, InitLineShowsTheConfigAndFlags) {
  UseRecordingBridge().strings["testConfig"] = R"({"log":true})";
  SdkTest::Init();
  EXPECT_TRUE(log.Contains(R"(UBridge:testConfig--{"log":true}NeedLog=TrueTestMode=False)"));
}

TEST_F(SdkFixture, SettersTellTheNativeSide) {
  auto& bridge = UseRecordingBridge();
  SdkTest::SetVantorLog(false);
  SdkTest::SetTestMode(true);
  EXPECT_FALSE(SdkTest::IsNeedLog());
  EXPECT_TRUE(SdkTest::TestMode());
  EXPECT_EQ(bridge.calls,
            (std::vector<sdktest::Call>{{"Set", "vantorLog", 0, false, ""}, {"Set", "testMode", 0, true, ""}}));
}

TEST_F(SdkFixture, GetTestConvertsOrFallsBack) {
  UseRecordingBridge().strings["testConfig"] = R"({"n": 3, "s": "x", "f": 1.5})";
  SdkTest::Init();
  EXPECT_EQ(SdkTest::GetTest<int32_t>("n", 0), 3);
  EXPECT_EQ(SdkTest::GetTest<std::string>("s", ""), "x");
  EXPECT_FLOAT_EQ(SdkTest::GetTest<float>("f", 0), 1.5f);
  EXPECT_EQ(SdkTest::GetTest<int32_t>("s", 7), 7);
  EXPECT_EQ(SdkTest::GetTest<int32_t>("missing", 7), 7);
  EXPECT_EQ(SdkTest::GetTest<int32_t>("", 7), 7);
}

}  // namespace
