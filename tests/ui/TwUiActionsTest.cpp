// Tween actions and TweenTool effects on toolkit objects.
#include <gtest/gtest.h>

#include <memory>

#include "platform/uitk/GComponent.h"
#include "platform/uitk/GTextField.h"
#include "support/FreshSystemState.h"
#include "ui/TweenTool.h"
#include "ui/tw.h"

namespace Master {
namespace {

class TwUiActions : public ::testing::Test {
 protected:
  bktest::FreshSystemState freshState;
};

TEST_F(TwUiActions, DisposingAnObjectKillsItsTweensWithoutCompletingThem) {
  auto object = uitk::GObject::Create<uitk::GObject>();
  int completions = 0;
  // Two tweens run on the library clock and the third on the manual one. All three count under the
  // object's pointer, so Dispose can find them whatever clock they use.
  tw::RunTween(object.get(), tw::MoveTo(1, 100, 100)).OnComplete([&] { ++completions; });
  tw::RunTween(object.get(), tw::AlphaTo(1, 0)).OnComplete([&] { ++completions; });
  tw::RunTweenX(object.get(), tw::ScaleTo(1, 2.0f)).OnComplete([&] { ++completions; });
  ASSERT_EQ(tw::RegisteredTweenCount(object.get()), 3u);

  tw::Manager().Update(0.5f);
  tw::UpdateTweenX(0.5f);
  // Disposing happens halfway. The shared pointer still holds the object, so its position can be
  // read afterwards: 50 of 100.
  object->Dispose();
  EXPECT_EQ(tw::RegisteredTweenCount(object.get()), 0u);
  EXPECT_TRUE(tw::allTweenListX().empty());
  tw::Manager().Update(1.0f);
  tw::UpdateTweenX(1.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(object->x(), 50.0f, 1e-3);  // frozen where it was
}

TEST_F(TwUiActions, StopAllTweenEndsBothClocksAndLetsTheObjectRunNewOnes) {
  auto object = uitk::GObject::Create<uitk::GObject>();
  tw::RunTween(object.get(), tw::MoveToX(1, 10));
  tw::RunTweenX(object.get(), tw::MoveToY(1, 10));
  // One call must clear both clocks, and each clock is then stepped through the whole duration to
  // show that neither axis moved.
  tw::StopAllTween(object.get());
  tw::Manager().Update(1);
  tw::UpdateTweenX(1);
  EXPECT_EQ(object->x(), 0.0f);
  EXPECT_EQ(object->y(), 0.0f);
  // Stopping is no lasting state: a tween started afterwards runs normally.
  tw::RunTweenX(object.get(), tw::RotateBy(1, 90));
  tw::UpdateTweenX(1);
  EXPECT_NEAR(object->rotation(), 90.0f, 1e-3);
}

TEST_F(TwUiActions, TextNumberAndTemplateValueWriteTheirTexts) {
  auto field = uitk::GObject::Create<uitk::GTextField>();
  // The mode groups the digits in threes, and the last two arguments go before and after the
  // number.
  tw::RunTweenX(field.get(), tw::TextIntFromTo(1, 0, 1234567, NumberMode::Thousand, "$", "!"));
  tw::UpdateTweenX(1);
  EXPECT_EQ(field->text(), "$1,234,567!");

  auto label = uitk::GObject::Create<uitk::GTextField>();
  label->text("score {n=0}");
  tw::RunTweenX(label.get(), tw::TextTemplateValueFromTo(1, 0, 42, "n"));
  tw::UpdateTweenX(1);
  // The value fills the named place in the template, so the result is read from the displayed text
  // and not from the text that was set.
  EXPECT_EQ(label->displayText(), "score 42");
}

TEST_F(TwUiActions, RunNumberCountsThroughTwentyAndEightyPercent) {
  auto field = uitk::GObject::Create<uitk::GTextField>();
  TweenTool::RunNumber(field.get(), 0, 1000, NumberMode::Normal, "", "", 1.0f);
  // The start value is written at once, before any update.
  EXPECT_EQ(field->text(), "0");
  // The count has three stretches: 0.117 s to 20 %, 0.181 s to 80 % and 0.702 s to the end, 1.0 s
  // in all. The extra 1e-4 puts each check just past its boundary.
  tw::Manager().Update(0.117f + 1e-4f);
  EXPECT_EQ(field->text(), "200");
  tw::Manager().Update(0.181f);
  EXPECT_EQ(field->text(), "800");
  tw::Manager().Update(0.702f);
  EXPECT_EQ(field->text(), "1000");
  EXPECT_NEAR(field->scaleX(), 1.0f, 1e-4);  // the pulse is over
}

TEST_F(TwUiActions, DelayShowHidesThenFadesIn) {
  auto object = uitk::GObject::Create<uitk::GObject>();
  TweenTool::DelayShow(object.get(), 0.5f);
  EXPECT_FALSE(object->visible());
  EXPECT_EQ(object->alpha(), 0.0f);
  // The checks stand at 0.4, 0.6 and 0.9 s, so the object must appear between the first two and be
  // fully faded in by the third.
  tw::Manager().Update(0.4f);
  EXPECT_FALSE(object->visible());
  tw::Manager().Update(0.2f);
  EXPECT_TRUE(object->visible());
  tw::Manager().Update(0.3f);
  EXPECT_NEAR(object->alpha(), 1.0f, 1e-4);
}

TEST_F(TwUiActions, RemoveSelfDisposesTheObjectAfterItsDelay) {
  auto parent = uitk::GObject::Create<uitk::GComponent>();
  auto child = uitk::GObject::Create<uitk::GObject>();
  parent->AddChild(child);
  // The test keeps its own pointer to the child, so it can be asked about its state after the
  // removal.
  tw::RunTweenX(child.get(), tw::RemoveSelf(0.5f));
  tw::UpdateTweenX(0.4f);
  EXPECT_FALSE(child->isDisposed());
  tw::UpdateTweenX(0.2f);
  EXPECT_TRUE(child->isDisposed());
  // Disposing also takes the child out of its parent.
  EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(TwUiActions, CurveIn2DEndsOnTheTargetAndBendsToTheSideOfItsDirection) {
  for (int dir : {1, -1}) {
    SCOPED_TRACE(dir);
    auto object = uitk::GObject::Create<uitk::GObject>();
    // Each control point lies 0.2 of the length 100 to the side, so at 20. A cubic curve's middle
    // is (P0 + 3 P1 + 3 P2 + P3) / 8, which gives y = (60 + 60) / 8 = 15.
    tw::RunTweenX(object.get(), tw::BezierFromTo(1, 0, 0, 100, 0, 0.2f, 0.2f, 0.8f, 0.2f, dir));
    tw::UpdateTweenX(0.5f);
    // normal (-d.y, d.x) = (0, 100) for dir >= 0: the middle sits at +y; the other side for dir < 0
    EXPECT_NEAR(object->y(), dir >= 0 ? 15.0f : -15.0f, 1e-3);
    tw::UpdateTweenX(0.5f);
    EXPECT_NEAR(object->x(), 100.0f, 1e-3);
    EXPECT_NEAR(object->y(), 0.0f, 1e-3);
  }
}

}  // namespace
}  // namespace Master
