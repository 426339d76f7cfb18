/*
 * Float tweens are put on the manual list and stepped by hand, to check who moves them and when
 * they leave the list. AddTweenX takes a tween from the library clock, UpdateTweenX then advances
 * it by the given delta, and finishing or killing it removes its entry. The list is shared, so the
 * last test also kills one entry while the list is being walked.
 */
#include <gtest/gtest.h>

#include "support/FreshSystemState.h"
#include "ui/tw.h"

namespace Master {
namespace {

// The tween holds a reference to `value`, so the variable must outlive every update of it.
tweening::Tween FloatTween(float& value, float end, float duration) {
  return tw::Manager().ToFloat([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

// The manager and the manual list belong to the system state: each test gets fresh ones.
class TwManualClock : public ::testing::Test {
 protected:
  bktest::FreshSystemState freshState;
};

TEST_F(TwManualClock, TweensMoveOnlyByTheGivenDeltaAndLeaveTheListWhenDone) {
  float a = 0, b = 0;
  tw::AddTweenX(FloatTween(a, 1.0f, 1.0f));
  tw::AddTweenX(FloatTween(b, 2.0f, 2.0f));
  tw::Manager().Update(5.0f);  // the library clock leaves manual tweens alone
  EXPECT_EQ(a, 0.0f);

  tw::UpdateTweenX(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-5);
  // b covers 2 units in 2 s, so it also stands at 0.5 after half a second.
  EXPECT_NEAR(b, 0.5f, 1e-5);
  tw::UpdateTweenX(0.5f);  // a completes and is removed; b still runs
  EXPECT_NEAR(a, 1.0f, 1e-5);
  ASSERT_EQ(tw::allTweenListX().size(), 1u);
  tw::UpdateTweenX(1.0f);
  EXPECT_NEAR(b, 2.0f, 1e-5);
  EXPECT_TRUE(tw::allTweenListX().empty());
}

TEST_F(TwManualClock, KillingATweenFromOutsideTakesItOffTheList) {
  float a = 0, b = 0;
  tweening::Tween first = tw::AddTweenX(FloatTween(a, 1.0f, 1.0f));
  tw::AddTweenX(FloatTween(b, 1.0f, 1.0f));
  first.Kill();
  // The entry is gone as soon as Kill returns, with no update in between.
  ASSERT_EQ(tw::allTweenListX().size(), 1u);
  tw::UpdateTweenX(0.25f);
  EXPECT_EQ(a, 0.0f);
  EXPECT_NEAR(b, 0.25f, 1e-5);
}

TEST_F(TwManualClock, CompletionThatKillsAnEarlierEntryDoesNotSkipTheNextOne) {
  float a = 0, b = 0, c = 0;
  tweening::Tween first = tw::AddTweenX(FloatTween(a, 1.0f, 10.0f));
  tweening::Tween second = FloatTween(b, 1.0f, 0.5f);
  // This runs while the list is being stepped and removes the entry before the current one, so the
  // third tween moves forward a place. A plain index loop would then pass over it.
  second.OnComplete([&first] { first.Kill(); });
  tw::AddTweenX(second);
  tw::AddTweenX(FloatTween(c, 1.0f, 10.0f));
  tw::UpdateTweenX(1.0f);
  // c has had its full step: 1.0 of 10 s gives 0.1. It is also the only entry left, since a was
  // killed and b completed.
  EXPECT_NEAR(c, 0.1f, 1e-5);
  EXPECT_EQ(tw::allTweenListX().size(), 1u);
}

}  // namespace
}  // namespace Master
