/*
 * Steps an STimer by hand-picked amounts of time and checks what fired, in which order and what is
 * left on the clocks. A table covers a single timer: the carried remainder, run counts and zero
 * intervals. The other tests let callbacks add, remove, re-arm, clear or throw in the middle of an
 * Update, where the rule is that a change must not disturb the walk and new timers wait for the
 * next step.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/STimer.h"

namespace Master {
namespace {

struct StepCase {
  const char* name;
  float interval;
  int32_t runCount;
  // One Update for each entry, in order.
  std::vector<float> deltas;
  int expectedFires;
  bool hasTimerAfter;
  // Zero when the timer is gone, since an unknown key reads as zero.
  float passTimeAfter;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class STimerSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(STimerSteps, FiresAsExpected) {
  const StepCase& c = GetParam();
  STimer timer;
  int fires = 0;
  timer.SetTimer(
      c.interval, [&] { ++fires; }, "t", c.runCount);
  for (float d : c.deltas) timer.Update(d);
  EXPECT_EQ(fires, c.expectedFires);
  EXPECT_EQ(timer.HasTimer("t"), c.hasTimerAfter);
  // Sums of steps such as 0.4f are not exact, hence the tolerance.
  EXPECT_NEAR(timer.GetPassTime("t"), c.passTimeAfter, 1e-5);
}

// One step fires a timer at most once. Three steps of 0.4 reach 1.2, fire and leave 0.2; a step of
// 3.5 fires once and leaves 2.5, and each following step of 0 takes off another 1. A zero interval
// takes nothing off, so its clock ends at the full 0.4.
INSTANTIATE_TEST_SUITE_P(
    Table, STimerSteps,
    ::testing::Values(StepCase{"ThreeSmallStepsFireOnceAndCarryRemainder", 1.0f, 0, {0.4f, 0.4f, 0.4f}, 1, true, 0.2f},
                      StepCase{"LongStepFiresOnceOnly", 1.0f, 0, {3.5f}, 1, true, 2.5f},
                      StepCase{"RemainderFiresOnFollowingSteps", 1.0f, 0, {3.5f, 0.0f, 0.0f}, 3, true, 0.5f},
                      StepCase{"RunCountOneFiresOnceThenGone", 1.0f, 1, {1.0f, 1.0f, 1.0f}, 1, false, 0.0f},
                      StepCase{"RunCountThreeStopsAfterThree", 1.0f, 3, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 3, false, 0.0f},
                      StepCase{"ZeroRunCountRepeatsForever", 1.0f, 0, {1.0f, 1.0f, 1.0f, 1.0f}, 4, true, 0.0f},
                      StepCase{"NegativeRunCountRepeatsForever", 1.0f, -1, {1.0f, 1.0f, 1.0f, 1.0f}, 4, true, 0.0f},
                      StepCase{"ZeroIntervalFiresFromSecondStep", 0.0f, 0, {0.1f, 0.1f, 0.1f, 0.1f}, 3, true, 0.4f},
                      StepCase{"ZeroIntervalZeroDeltaNeverFires", 0.0f, 0, {0.0f, 0.0f}, 0, true, 0.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(STimer, UnknownKeysReadZeroAndIgnoreCommands) {
  STimer timer;
  EXPECT_EQ(timer.GetPassTime("none"), 0.0f);
  EXPECT_EQ(timer.GetLeftTime("none"), 0.0f);
  EXPECT_EQ(timer.GetRunIndex("none"), 0);
  EXPECT_FALSE(timer.HasTimer("none"));
  timer.RemoveTimer("none");
  timer.PauseTimerByKey("none");
  timer.CallTimer("none");
  EXPECT_EQ(timer.Count(), 0);
}

TEST(STimer, KeyedQueriesAndCommands) {
  STimer timer;
  int fires = 0;
  timer.SetTimer(
      2.0f, [&] { ++fires; }, "k", 0);
  timer.Update(0.5f);
  EXPECT_FLOAT_EQ(timer.GetLeftTime("k"), 1.5f);
  timer.ReClock("k");
  EXPECT_FLOAT_EQ(timer.GetPassTime("k"), 0.0f);
  timer.CallTimer("k");
  // CallTimer only makes the timer due; it fires in the next Update, even one of no length.
  timer.Update(0.0f);
  EXPECT_EQ(fires, 1);
  EXPECT_EQ(timer.GetRunIndex("k"), 1);
  timer.SetInterval("k", 0.5f);
  timer.SetPassTime("k", 0.25f);
  // 0.25 set plus 0.25 stepped just reaches the new interval of 0.5.
  timer.Update(0.25f);
  EXPECT_EQ(fires, 2);
}

TEST(STimer, ResettingAPausedKeyRestartsItButKeepsItPausedAndInPlace) {
  STimer timer;
  std::vector<std::string> order;
  timer.SetTimer(
      1.0f, [&] { order.push_back("k"); }, "k", 0);
  timer.SetTimer(
      1.0f, [&] { order.push_back("other"); }, "other", 0);
  timer.Update(0.9f);
  timer.PauseTimerByKey("k");
  timer.SetTimer(
      1.0f, [&] { order.push_back("k2"); }, "k", 0);
  EXPECT_EQ(timer.GetPassTime("k"), 0.0f);
  EXPECT_EQ(timer.Count(), 2);
  // "k" gains no time while paused. "other" goes from 0.9 to 5.9, fires once and keeps 4.9, so it
  // is due again in the next step.
  timer.Update(5.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"other"}));
  timer.ResumeTimerByKey("k");
  timer.Update(1.0f);
  // "k2" comes before "other" because setting the key again kept its old place.
  EXPECT_EQ(order, (std::vector<std::string>{"other", "k2", "other"}));
}

TEST(STimer, TimerSetDuringUpdateStartsNextFrame) {
  STimer timer;
  int inner = 0;
  timer.SetTimer(
      1.0f,
      [&] {
        timer.SetTimer(
            0.5f, [&] { ++inner; }, "new", 0);
      },
      "outer", 1);
  timer.Update(1.0f);
  EXPECT_TRUE(timer.HasTimer("new"));
  EXPECT_EQ(timer.GetPassTime("new"), 0.0f);  // not stepped in the frame it was made
  timer.Update(0.5f);
  EXPECT_EQ(inner, 1);
}

TEST(STimer, CallbackRemovingTheNextTimerStopsItFiringThisStep) {
  STimer timer;
  int secondFires = 0;
  timer.SetTimer(
      1.0f, [&] { timer.RemoveTimer("second"); }, "first", 0);
  timer.SetTimer(
      1.0f, [&] { ++secondFires; }, "second", 0);
  timer.SetTimer(
      1.0f, [] {}, "third", 0);
  timer.Update(1.0f);
  EXPECT_EQ(secondFires, 0);
  // "first" and "third" remain; the removal did not cost "third" its turn.
  EXPECT_EQ(timer.Count(), 2);
  EXPECT_EQ(timer.GetRunIndex("third"), 1);
}

TEST(STimer, RemovingATimerAddedDuringTheSameStepDropsIt) {
  STimer timer;
  int fires = 0;
  timer.SetTimer(1.0f, [&] {
    timer.SetTimer(
        0.1f, [&] { ++fires; }, "late", 0);
    // "late" is still waiting to join the list here, so the removal has to cancel that.
    timer.RemoveTimer("late");
  });
  timer.Update(1.0f);
  // Long enough to fire "late" if it had been linked after the first step.
  timer.Update(1.0f);
  EXPECT_EQ(fires, 0);
  EXPECT_EQ(timer.Count(), 0);
}

TEST(STimer, CallbackReArmingItsOwnKeyUsesTheNewCallback) {
  STimer timer;
  std::vector<std::string> order;
  timer.SetTimer(
      1.0f,
      [&] {
        order.push_back("old");
        timer.SetTimer(
            1.0f, [&] { order.push_back("new"); }, "k", 0);
      },
      "k", 0);
  timer.Update(1.0f);
  timer.Update(1.0f);
  timer.Update(1.0f);
  // The old callback must not be put back over the new one when it returns.
  EXPECT_EQ(order, (std::vector<std::string>{"old", "new", "new"}));
}

TEST(STimer, ThrowingCallbackSkipsLaterTimersThatFrameOnly) {
  STimer timer;
  bool shouldThrow = true;
  int later = 0;
  timer.SetTimer(
      1.0f,
      [&] {
        if (shouldThrow) throw std::runtime_error("boom");
      },
      "bad", 0);
  timer.SetTimer(
      1.0f, [&] { ++later; }, "later", 0);
  EXPECT_THROW(timer.Update(1.0f), std::runtime_error);
  EXPECT_EQ(later, 0);
  shouldThrow = false;
  // Also shows that a step left by an exception does not block the next one.
  timer.Update(1.0f);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(timer.HasTimer("bad"));
}

TEST(STimer, ClearFromACallbackEndsTheStep) {
  STimer timer;
  int fires = 0;
  timer.SetTimer(
      1.0f, [&] { timer.Clear(); }, "a", 0);
  timer.SetTimer(
      1.0f, [&] { ++fires; }, "b", 0);
  timer.Update(1.0f);
  EXPECT_EQ(fires, 0);
  EXPECT_EQ(timer.Count(), 0);
  EXPECT_FALSE(timer.HasTimer("a"));
  // The cleared key can be used again and starts from zero.
  timer.SetTimer(
      1.0f, [&] { ++fires; }, "b", 0);
  timer.Update(1.0f);
  EXPECT_EQ(fires, 1);
}

TEST(STimer, AnonymousTimersAreIndependent) {
  STimer timer;
  int fires = 0;
  // Without a key each call makes a timer of its own, and the default run count of 1 removes it
  // once it has fired.
  for (int i = 0; i < 3; ++i) timer.SetTimer(1.0f, [&] { ++fires; });
  timer.Update(1.0f);
  EXPECT_EQ(fires, 3);
  EXPECT_EQ(timer.Count(), 0);
}

}  // namespace
}  // namespace Master
