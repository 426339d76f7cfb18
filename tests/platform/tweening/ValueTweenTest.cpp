/*
 * Checks how a value tween turns elapsed time into values: delay, ease, relative ends, loops,
 * single axes and rounding. Each test makes a tween from a getter and a setter, sets its options
 * before the first Update, then advances time by hand. The steps are binary fractions such as 0.25
 * and 0.75, which add up without rounding error.
 */
#include <gtest/gtest.h>

#include "Probe.h"

namespace tweening {
namespace {

using test::Probe;

TEST(ValueTween, FloatWaitsForItsDelayThenMovesLinearly) {
  TweenManager manager;
  Probe<float> p{10.0f};
  Tween t = manager.ToFloat(p.get(), p.set(), 20.0f, 1.0f);
  t.SetDelay(0.5f);

  manager.Update(0.25f);
  EXPECT_EQ(p.value, 10.0f);
  // The start value is read when the delay is over, not when the tween was made.
  p.value = 0.0f;
  // The first 0.25 uses up the delay and the rest moves: a quarter of the way from 0 to 20 is 5. A
  // start of 10 would have given 12.5.
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(p.value, 5.0f);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(p.value, 15.0f);
  manager.Update(0.25f);
  EXPECT_EQ(p.value, 20.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST(ValueTween, EaseShapesTheValue) {
  TweenManager manager;
  Probe<float> p;
  manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f).SetEase(Ease::InQuad);
  // InQuad squares the progress: 0.5 * 0.5 = 0.25.
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(p.value, 0.25f);
}

TEST(ValueTween, RelativeEndIsAddedToTheStartReadAtStart) {
  TweenManager manager;
  Probe<float> p{3.0f};
  manager.ToFloat(p.get(), p.set(), 2.0f, 1.0f).SetRelative(true);
  // Changed after the tween is made but before it starts, so the end is 5 + 2 = 7, not 3 + 2.
  p.value = 5.0f;
  manager.Update(1.0f);
  EXPECT_EQ(p.value, 7.0f);
}

TEST(ValueTween, RestartLoopsJumpBackAndCompleteAfterTheLast) {
  TweenManager manager;
  Probe<float> p;
  int completed = 0;
  Tween t = manager.ToFloat(p.get(), p.set(), 4.0f, 1.0f).SetLoops(2).OnComplete([&] { ++completed; });
  EXPECT_EQ(t.Duration(), 2.0f);

  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(p.value, 2.0f);
  manager.Update(0.75f);  // 0.25 into the second loop
  EXPECT_FLOAT_EQ(p.value, 1.0f);
  EXPECT_EQ(completed, 0);
  // Lands on 2 s exactly. The last loop stays at its end value instead of jumping back to 0.
  manager.Update(0.75f);
  EXPECT_EQ(p.value, 4.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST(ValueTween, InfiniteLoopsNeverComplete) {
  TweenManager manager;
  Probe<float> p;
  Tween t = manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f).SetLoops(-1);
  // Steps of 0.75 cross loop ends midway, so the time left over has to carry into the next loop.
  for (int i = 0; i < 10; ++i) manager.Update(0.75f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FLOAT_EQ(p.value, 0.5f);  // 7.5 s in
}

TEST(ValueTween, AxisConstraintMovesOnlyThatAxisAndLeavesOthersToTheirOwners) {
  struct Case {
    AxisConstraint axis;
    Vector3 expected;
  };
  const Case cases[] = {
      {AxisConstraint::X, {5.0f, 2.0f, 3.0f}},
      {AxisConstraint::Y, {1.0f, 6.0f, 3.0f}},
      {AxisConstraint::Z, {1.0f, 2.0f, 7.0f}},
  };
  for (const Case& c : cases) {
    TweenManager manager;
    Probe<Vector3> p{{1.0f, 2.0f, 3.0f}};
    manager.ToVec3(p.get(), p.set(), {9.0f, 10.0f, 11.0f}, 1.0f, c.axis);
    manager.Update(0.5f);
    EXPECT_EQ(p.value, c.expected) << static_cast<int>(c.axis);
  }

  // Another writer moving a free axis mid-tween is not overwritten.
  TweenManager manager;
  Probe<Vector3> p;
  manager.ToVec3(p.get(), p.set(), {0.0f, 10.0f, 0.0f}, 1.0f, AxisConstraint::Y);
  manager.Update(0.5f);
  p.value.x = 42.0f;
  // The setter takes a whole Vector3, so x has to be read afresh for the 42 to survive; the x of
  // the end value is ignored.
  manager.Update(0.5f);
  EXPECT_EQ(p.value, (Vector3{42.0f, 10.0f, 0.0f}));
}

TEST(ValueTween, Int64RoundsAndLandsExactlyOnLargeValues) {
  TweenManager manager;
  Probe<int64_t> p{0};
  // Too large for float to hold exactly, so interpolating in float would miss the quarter checked
  // below.
  const int64_t big = 9'000'000'000'000LL;
  manager.ToInt64(p.get(), p.set(), big, 1.0f);
  manager.Update(0.25f);
  EXPECT_EQ(p.value, big / 4);
  manager.Update(0.75f);
  EXPECT_EQ(p.value, big);

  Probe<int64_t> small{0};
  manager.ToInt64(small.get(), small.set(), 3, 1.0f);
  manager.Update(0.5f);
  EXPECT_EQ(small.value, 2);  // 1.5 rounds away from zero
}

TEST(ValueTween, Vec2MovesBothComponents) {
  TweenManager manager;
  Probe<Vector2> p{{1.0f, -1.0f}};
  manager.ToVec2(p.get(), p.set(), {3.0f, 1.0f}, 2.0f);
  manager.Update(1.0f);
  EXPECT_EQ(p.value, (Vector2{2.0f, 0.0f}));
}

}  // namespace
}  // namespace tweening
