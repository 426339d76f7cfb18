/*
 * Moves tweens by absolute time with Goto instead of by Update. Manual tweens ignore Update
 * altogether, while ordinary ones accept Goto and stay paused there unless told to play.
 */
#include <gtest/gtest.h>

#include "Probe.h"

namespace tweening {
namespace {

using test::Probe;

TEST(ManualTween, IgnoresUpdateAndMovesOnlyThroughGoto) {
  TweenManager manager;
  Probe<float> p;
  bool completed = false;
  Tween t = manager.ToFloat(p.get(), p.set(), 10.0f, 1.0f).SetUpdateManual(true).SetDelay(0.5f);
  t.OnComplete([&] { completed = true; });

  manager.Update(5.0f);
  EXPECT_EQ(p.value, 0.0f);
  EXPECT_EQ(t.Elapsed(), 0.0f);

  // The step a frame-driven caller takes; the delay counts on this clock too.
  auto step = [&](float dt) { t.Goto(t.Elapsed() + dt); };
  step(0.25f);
  EXPECT_EQ(p.value, 0.0f);
  step(0.0f);
  EXPECT_EQ(p.value, 0.0f);
  step(0.5f);
  // Elapsed includes the delay: 0.25 + 0.5 = 0.75 s, less the 0.5 s delay, is a quarter of the way
  // to 10.
  EXPECT_FLOAT_EQ(p.value, 2.5f);
  step(0.0f);
  EXPECT_FLOAT_EQ(p.value, 2.5f);
  step(1.0f);
  EXPECT_EQ(p.value, 10.0f);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(t.IsActive());
}

TEST(Goto, AppliesTheValueAndPausesUnlessAskedToPlay) {
  TweenManager manager;
  Probe<float> p;
  Tween t = manager.ToFloat(p.get(), p.set(), 8.0f, 2.0f);

  t.Goto(1.5f);
  EXPECT_FLOAT_EQ(p.value, 6.0f);
  EXPECT_FALSE(t.IsPlaying());
  manager.Update(0.25f);
  EXPECT_FLOAT_EQ(p.value, 6.0f);

  t.Goto(0.5f, true);  // backwards is allowed
  EXPECT_FLOAT_EQ(p.value, 2.0f);
  manager.Update(0.25f);
  // From 0.5 s the tween played on for 0.25 s: 0.75 / 2 * 8 = 3.
  EXPECT_FLOAT_EQ(p.value, 3.0f);
}

TEST(Goto, ReachingTheEndCompletesAndKills) {
  TweenManager manager;
  Probe<float> p;
  int completed = 0;
  int killed = 0;
  Tween t = manager.ToFloat(p.get(), p.set(), 8.0f, 2.0f).SetLoops(3);
  t.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  // Far beyond the 6 s that three loops take. The callbacks run once for the whole tween, not once
  // per loop.
  t.Goto(100.0f);
  EXPECT_EQ(p.value, 8.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace tweening
