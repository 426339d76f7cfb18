/*
 * Pins down the easing curves by their end points, by known values in between and by the overshoot
 * of the Back curves.
 */
#include <gtest/gtest.h>

#include "platform/tweening/Ease.h"

namespace tweening {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << i;
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << i;
    // Ratios outside 0 to 1 are clamped before the curve applies, so a late frame cannot push a
    // value past its end.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << i;
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << i;
  }
}

TEST(Ease, MidpointsFollowTheNamedCurve) {
  struct Case {
    Ease ease;
    float ratio;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InSine, 0.5f, 0.29289f}, {Ease::OutBounce, 0.5f, 0.765625f},
  };
  // Values come from the usual formulas; OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, for instance.
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.ratio), c.expected, 1e-4f) << static_cast<int>(c.ease);
  }
  // Overshooting curves really overshoot.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

}  // namespace
}  // namespace tweening
