// Fixture for SDK tests: a headless Runtime, a log capture, and bridge logging on.
#pragma once

#include <memory>

#include "platform/engine/LogCapture.h"
#include "sdk/SdkTest.h"
#include "sdk/bridge/Mgr.h"
#include "support/RuntimeFixture.h"
#include "RecordingBridge.h"

namespace sdktest {

class SdkFixture : public bktest::RuntimeFixture {
 protected:
  SdkFixture() { sdk::SdkTest::NeedLog(true); }

  // Installs a recording bridge in place of the fixed proxy; must run before any SDK call.
  RecordingBridge& UseRecordingBridge() {
    auto bridge = std::make_unique<RecordingBridge>();
    RecordingBridge& ref = *bridge;
    EXPECT_TRUE(sdk::bridge::Mgr::Install(std::move(bridge)));
    return ref;
  }

  engine::LogCapture log;
};

}  // namespace sdktest
