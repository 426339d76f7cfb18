// Fixture for account tests: a headless Runtime whose wall clock follows the real one (the back
// end checks envelope time stamps against its own clock) while frame time is simulated, a log
// capture with the framework's lines switched on, and a frame stepper that runs until a
// condition holds, so transfers finish without sleeping.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/Util.h"
#include "platform/engine/LogCapture.h"
#include "sdk/SdkTest.h"
#include "support/RuntimeFixture.h"

namespace accounttest {

class AccountFixture : public bktest::RuntimeFixture {
 protected:
  AccountFixture() {
    clock->Set(RealNow());
    // Framework lines are behaviour here; they go out through the bridge log. The log switch
    // outlives a system state, so it is put back after the test.
    Master::Util::IsLog(true);
    sdk::SdkTest::NeedLog(true);
  }
  ~AccountFixture() override { Master::Util::IsLog(wasLogging_); }

  // Steps 1 ms frames until `done` holds; false when it never did within `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1000000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }
  // Frames of `dt` simulated seconds each; the wall clock follows the real one, never behind.
  void StepFrames(int frames, float dt = 0.001f) {
    for (int i = 0; i < frames; ++i) {
      clock->Set(std::max(clock->NowUnixMillis(), RealNow()));
      runtime->Step(dt);
    }
  }

  static int64_t RealNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  engine::LogCapture log;

 private:
  bool wasLogging_ = Master::Util::IsLog();
};

}  // namespace accounttest
