/*
 * Checks that frame time, kept as whole ticks, adds up without drift whatever frame rate cuts it
 * up. Some cases step a Runtime and read engine::Time, others convert float seconds to ticks, and
 * others drive a TimeState directly, where AdvanceFrame feeds the accumulator that TakeFixedSteps
 * then drains. Totals are compared for exact equality; a tolerance appears just for single deltas
 * and for durations that fall between two ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/TimeState.h"
#include "platform/engine/detail/TimeTicks.h"

namespace enginetest {
namespace {

using engine::kTicksPerSecond;
using engine::Ticks;
using engine::TicksFromSeconds;

struct RateCase {
  int framesPerSecond;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter,
// so a failure reads "60 fps" rather than raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.framesPerSecond << " fps"; }

class FrameTimeAtRate : public EngineTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FrameTimeAtRate, ThreeSecondsOfFramesReadExactlyThreeSeconds) {
  const int fps = GetParam().framesPerSecond;
  const float dt = 1.0f / static_cast<float>(fps);
  float summedDeltas = 0;
  for (int frame = 0; frame < 3 * fps; ++frame) {
    runtime().Step(dt);
    summedDeltas += engine::Time::deltaTime();
  }
  EXPECT_EQ(engine::Time::time(), 3.0f);
  EXPECT_EQ(engine::Time::unscaledTime(), 3.0f);
  EXPECT_EQ(engine::Time::realtimeSinceStartup(), 3.0f);
  // Exact here, tolerant below: a single delta may stray from dt by up to 4e-6, provided the float
  // deltas still sum to whole seconds.
  EXPECT_EQ(summedDeltas, 3.0f);
  EXPECT_EQ(runtime().time().unscaledTicks, 3 * kTicksPerSecond);
  EXPECT_NEAR(engine::Time::deltaTime(), dt, 4e-6f);
}

TEST_P(FrameTimeAtRate, RunForStepsWholeFramesOnly) {
  const int fps = GetParam().framesPerSecond;
  // At 60 fps this must give 120 frames. Rounding in 2 s divided by the float 1/60 must neither
  // drop the last frame nor add one.
  runtime().RunFor(2.0f, 1.0f / static_cast<float>(fps));
  EXPECT_EQ(engine::Time::frameCount(), 2 * fps);
  EXPECT_EQ(engine::Time::unscaledTime(), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameTimeAtRate,
                         ::testing::Values(RateCase{24}, RateCase{30}, RateCase{50}, RateCase{60}, RateCase{90},
                                           RateCase{120}, RateCase{144}, RateCase{1000}));

struct SecondsCase {
  float seconds;
  Ticks ticks;
};

void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class TicksFromFloatSeconds : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(TicksFromFloatSeconds, ReadsTheFractionTheFloatStandsFor) {
  EXPECT_EQ(TicksFromSeconds(GetParam().seconds), GetParam().ticks);
}

// The float nearest 0.1 is not exactly a tenth, yet it has to give exactly a tenth of the ticks in
// a second. Zero, negative and NaN input all give 0 ticks.
INSTANTIATE_TEST_SUITE_P(
    Values, TicksFromFloatSeconds,
    ::testing::Values(SecondsCase{1.0f / 60.0f, kTicksPerSecond / 60}, SecondsCase{0.02f, kTicksPerSecond / 50},
                      SecondsCase{0.1f, kTicksPerSecond / 10}, SecondsCase{0.016f, kTicksPerSecond * 2 / 125},
                      SecondsCase{1.0f / 3.0f, kTicksPerSecond / 3}, SecondsCase{1.0f / 7.0f, kTicksPerSecond / 7},
                      SecondsCase{0.25f, kTicksPerSecond / 4}, SecondsCase{2.5f, kTicksPerSecond * 5 / 2},
                      SecondsCase{86400.0f, kTicksPerSecond * 86400}, SecondsCase{0.0f, 0}, SecondsCase{-0.5f, 0},
                      SecondsCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(TicksFromFloatSeconds, AnOddDeltaGoesToTheNearestTick) {
  // 1/11 s is no whole number of ticks; nor is a measured wall-clock delta.
  for (const float seconds : {1.0f / 11.0f, 0.0173129f}) {
    // Computed in double, so the float's own value is the reference; half a tick is the largest
    // error that rounding to nearest can leave.
    const double exact = static_cast<double>(seconds) * kTicksPerSecond;
    EXPECT_LE(std::abs(static_cast<double>(TicksFromSeconds(seconds)) - exact), 0.5) << seconds;
  }
}

TEST(FrameClock, ADayOfFramesReadsExactlyADay) {
  engine::TimeState time;
  const Ticks frame = TicksFromSeconds(1.0f / 60.0f);
  int secondTicks = 0;
  float sinceTick = 0;
  // 5,184,000 frames, enough for even a tiny error per frame to show up in the totals.
  for (int i = 0; i < 86400 * 60; ++i) {
    time.AdvanceFrame(frame);
    // The same pattern as a one-second tick fed with the frame delta.
    sinceTick += time.unscaledDeltaTime;
    if (sinceTick >= 1.0f) {
      // Subtracting keeps the remainder for the next second. A sum that ended just under 1.0 would
      // delay a tick by a frame and could leave the count at 86399.
      sinceTick -= 1.0f;
      ++secondTicks;
    }
  }
  EXPECT_EQ(time.unscaledTime, 86400.0);
  EXPECT_EQ(static_cast<float>(time.time), 86400.0f);
  EXPECT_EQ(secondTicks, 86400);
  EXPECT_NEAR(time.unscaledDeltaTime, 1.0f / 60.0f, 4e-6f);
}

TEST_F(EngineTest, ScaledTimeFollowsTheScaleExactly) {
  engine::Time::timeScale(0.5f);
  // 120 frames of 1/60 s are 2 s unscaled and, at half scale, 1 s scaled.
  for (int i = 0; i < 120; ++i) runtime().Step(1.0f / 60.0f);
  EXPECT_EQ(engine::Time::time(), 1.0f);
  EXPECT_EQ(engine::Time::unscaledTime(), 2.0f);
  engine::Time::timeScale(0.0f);
  runtime().Step(1.0f / 60.0f);
  EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
  EXPECT_EQ(engine::Time::time(), 1.0f);
}

TEST_F(EngineTest, FixedStepsCountExactlyPerSecond) {
  // 0.02 s fixed steps: 50 a second at any frame rate that divides a second.
  engine::TimeState& time = runtime().time();
  int fixedSteps = 0;
  for (int i = 0; i < 60; ++i) {
    time.AdvanceFrame(TicksFromSeconds(1.0f / 60.0f));
    fixedSteps += time.TakeFixedSteps();
  }
  // Sixty frames fill one second, which holds exactly 50 steps of 0.02 s, so nothing may be left
  // in the accumulator.
  EXPECT_EQ(fixedSteps, 50);
  EXPECT_EQ(time.fixedAccumulatorTicks, 0);
}

TEST_F(EngineTest, ALongFrameRunsAtMostTheCappedFixedSteps) {
  engine::TimeState& time = runtime().time();
  time.AdvanceFrame(TicksFromSeconds(5.0f));
  // maximumDeltaTime 1/3 s of 0.02 s steps: 16, the rest stays in the accumulator.
  EXPECT_EQ(time.TakeFixedSteps(), 16);
  // The 5 s frame counts as 1/3 s here. Sixteen steps use 0.32 s and about 0.0133 s remains, less
  // than one step; the time above the cap is not kept for later.
  EXPECT_EQ(time.fixedAccumulatorTicks, kTicksPerSecond / 3 - 16 * (kTicksPerSecond / 50));
}

}  // namespace
}  // namespace enginetest
