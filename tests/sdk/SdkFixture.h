// Fixture for SDK tests: a headless Runtime, a log capture, and bridge logging on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "RecordingBridge.h"
#include "platform/engine/LogCapture.h"
#include "sdk/SdkTest.h"
#include "sdk/bridge/Mgr.h"
#include "support/RuntimeFixture.h"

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

  // Lines of that level whose whole text is `text`.
  size_t ExactLines(engine::LogLevel level, std::string_view text) const {
    return static_cast<size_t>(std::count_if(log.lines().begin(), log.lines().end(), [&](const engine::LogLine& line) {
      return line.level == level && line.text == text;
    }));
  }

  engine::LogCapture log;
};

}  // namespace sdktest
