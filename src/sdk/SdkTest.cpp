/*
 * Loads the test switches from the native configuration and passes later changes back to the
 * native side.
 */
#include "sdk/SdkTest.h"

#include "core/base/LogSwitch.h"
#include "core/base/SystemState.h"
#include "sdk/SdkConst.h"
#include "sdk/SdkLog.h"
#include "sdk/bridge/Mgr.h"

namespace sdk {

SdkTest::Switches& SdkTest::State() { return Master::SystemState::Of<Switches>(); }

void SdkTest::Init() {
  auto& s = State();
  // Must come first, because GetTest reads this stored text.
  s.testConfig = bridge::Mgr::GetString(SdkConst::TEST_CONFIG, 0, "");
  // The old value is part of the OR, so Init can turn logging on but never off. The Log call below
  // depends on the result.
  s.needLog = s.needLog || GetTest<bool>("vantorlog", false) || GetTest<bool>("log", false);
  s.testMode = s.testMode || GetTest<bool>("TestMode", false) || GetTest<bool>("testmode", false);
  if (s.needLog) SdkLog::Log("testConfig--", s.testConfig, "NeedLog=", s.needLog, "TestMode=", s.testMode);
  Master::LogSwitch::IsLog(s.testMode || s.needLog);
}

void SdkTest::SetVantorLog(bool isLog) {
  State().needLog = isLog;
  bridge::Mgr::Set(SdkConst::VANTOR_LOG, 0, isLog, "", {});
}

void SdkTest::SetTestMode(bool isTestMode) {
  State().testMode = isTestMode;
  bridge::Mgr::Set(SdkConst::TEST_MODE, 0, isTestMode, "", {});
}

}  // namespace sdk
