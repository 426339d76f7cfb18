// Timers stepped with the engine's frame delta, as the player's frame step does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/base/STimer.h"
#include "platform/engine/Time.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

struct TimerCase {
  const char* name;
  int framesPerSecond;
  float interval;
  int seconds;
  int expectedFires;
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerFrames : public bktest::RuntimeFixture {
 protected:
  // One frame, then the timer stepped with that frame's delta.
  void Frame(STimer& timer, float dt) {
    Step(dt);
    timer.Update(engine::Time::deltaTime());
  }
};

class TimerOnFrameTime : public TimerFrames, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerOnFrameTime, FiresOncePerIntervalOnTheFrameThatReachesIt) {
  const TimerCase& c = GetParam();
  const float dt = 1.0f / static_cast<float>(c.framesPerSecond);
  const int framesPerFire = static_cast<int>(c.interval * static_cast<float>(c.framesPerSecond));
  STimer timer;
  int fires = 0;
  int lateOrEarly = 0;
  int frame = 0;
  timer.SetTimer(
      c.interval,
      [&] {
        ++fires;
        if (frame != fires * framesPerFire) ++lateOrEarly;
      },
      "repeat", -1);
  for (frame = 1; frame <= c.seconds * c.framesPerSecond; ++frame) Frame(timer, dt);
  EXPECT_EQ(fires, c.expectedFires);
  EXPECT_EQ(lateOrEarly, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, TimerOnFrameTime,
    ::testing::Values(TimerCase{"OneSecondAt60", 60, 1.0f, 3, 3}, TimerCase{"OneSecondAt50", 50, 1.0f, 3, 3},
                      TimerCase{"OneSecondAt30", 30, 1.0f, 3, 3}, TimerCase{"OneSecondAt144", 144, 1.0f, 3, 3},
                      TimerCase{"HalfSecondAt60", 60, 0.5f, 3, 6}, TimerCase{"FiveSecondsAt60", 60, 5.0f, 60, 12}),
    [](const ::testing::TestParamInfo<TimerCase>& param) { return std::string(param.param.name); });

TEST_F(TimerFrames, ATimerSetMidRunFiresExactlyOneIntervalLater) {
  const float dt = 1.0f / 60.0f;
  STimer timer;
  for (int i = 0; i < 21; ++i) Frame(timer, dt);  // 0.35 s
  int firedAtFrame = 0;
  int frame = 0;
  timer.SetTimer(1.0f, [&] { firedAtFrame = frame; });
  for (frame = 1; frame <= 90; ++frame) Frame(timer, dt);
  EXPECT_EQ(firedAtFrame, 60);
}

}  // namespace
}  // namespace Master
