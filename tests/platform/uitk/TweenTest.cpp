// The toolkit's own tweens and transitions move only with Stage::Update(dt); killing and
// disposing stop them, with or without completing.
#include "UiTestSupport.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GProgressBar.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/GTweenEngine.h"
#include "platform/uitk/Transition.h"

namespace uitk::testing {
namespace {

// Gives the tests a 100 by 100 box at the origin with a scale of 1, the starting values from which
// the expected numbers are worked out.
class Tweens : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    box = GObject::Create<GGraph>();
    box->DrawRect(100, 100, 0, {}, {});
    stage->root()->AddChild(box);
  }
  std::shared_ptr<GGraph> box;
};

TEST_F(Tweens, FadeScaleAndMoveFollowTheSteppedClock) {
  int completes = 0;
  box->alpha(0);
  // Linear easing makes the values plain proportions: after 0.1 of 0.4 seconds the fade stands at
  // 0.25, and the scale, halfway through 0.2 seconds, is at 1.5 and 2.
  box->TweenFade(1, 0.4f)->SetEase(tweening::Ease::Linear).OnComplete([&] { ++completes; });
  box->TweenScale({2, 3}, 0.2f)->SetEase(tweening::Ease::Linear);
  box->TweenMove({100, 50}, 0.2f)->SetEase(tweening::Ease::Linear).SetDelay(0.1f);
  stage->Update(0.1f);
  EXPECT_NEAR(box->alpha(), 0.25f, 1e-5);
  EXPECT_NEAR(box->scaleX(), 1.5f, 1e-5);
  EXPECT_NEAR(box->scaleY(), 2.0f, 1e-5);
  EXPECT_EQ(box->xy(), (Vector2{0, 0}));  // still in its delay
  // The delay used up the first 0.1 seconds, so the move is now halfway and x is 50, while the
  // scale has reached its end.
  stage->Update(0.1f);
  EXPECT_NEAR(box->x(), 50, 1e-3);
  EXPECT_EQ(box->scale(), (Vector2{2, 3}));
  stage->Update(0);  // a frame of zero moves nothing
  EXPECT_NEAR(box->alpha(), 0.5f, 1e-5);
  // With 0.4 seconds gone in total, the fade and the move are both over. The end values are
  // compared exactly, so a tween must finish on its target and not merely near it.
  stage->Update(0.2f);
  EXPECT_EQ(box->alpha(), 1);
  EXPECT_EQ(box->xy(), (Vector2{100, 50}));
  EXPECT_EQ(completes, 1);
  stage->Update(1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(GTween::IsTweening(box.get()));
}

TEST_F(Tweens, EasesShapeTheCurve) {
  box->TweenMoveX(100, 1)->SetEase(tweening::Ease::InQuad);
  stage->Update(0.5f);
  // InQuad squares the elapsed share: 0.5 squared is 0.25, and of 100 that is 25.
  EXPECT_NEAR(box->x(), 25, 1e-3);
}

TEST_F(Tweens, KillStopsWithOrWithoutCompleting) {
  int completes = 0;
  box->TweenFade(0, 1)->SetEase(tweening::Ease::Linear).OnComplete([&] { ++completes; });
  box->TweenMoveX(300, 1)->SetEase(tweening::Ease::Linear).OnComplete([&] { ++completes; });
  stage->Update(0.5f);
  EXPECT_TRUE(GTween::IsTweening(box.get(), TweenPropType::Alpha));
  // Kills by property, so the fade stops at 0.5 without its callback while the move of the same
  // box carries on.
  GTween::Kill(box.get(), TweenPropType::Alpha, false);
  EXPECT_FALSE(GTween::IsTweening(box.get(), TweenPropType::Alpha));
  EXPECT_TRUE(GTween::IsTweening(box.get(), TweenPropType::X));
  stage->Update(0.1f);
  EXPECT_NEAR(box->alpha(), 0.5f, 1e-5);  // left where it was
  EXPECT_EQ(completes, 0);
  // With true, the remaining tween jumps to its end value and runs its callback. The killed fade
  // doesn't join in, so the count is 1.
  GTween::Kill(box.get(), true);
  EXPECT_EQ(box->x(), 300);  // jumped to its end
  EXPECT_EQ(completes, 1);
  stage->Update(1);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweens, DisposingAnObjectKillsItsTweensSilently) {
  int completes = 0, updates = 0;
  for (int i = 0; i < 3; ++i) {
    // Three fades of the same property run side by side and do not replace one another, which is
    // why a single step gives three updates.
    box->TweenFade(0, 1)->OnComplete([&] { ++completes; }).OnUpdate([&](GTweener&) { ++updates; });
  }
  stage->Update(0.1f);
  EXPECT_EQ(updates, 3);
  // Disposing kills the tweens without completing them, so neither callback may run again, even
  // after a step long enough to have ended them.
  box->Dispose();
  EXPECT_FALSE(GTween::IsTweening(box.get()));
  stage->Update(2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(stage->tweens().activeCount(), 0);
}

TEST_F(Tweens, FinishedTweensAreReusedFromThePool) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 10; ++i) box->TweenMoveX(static_cast<float>(i), 0.1f);
    // A step longer than the 0.1 second tweens finishes all ten. The zero step gives the engine
    // one more frame before the next round starts.
    stage->Update(0.2f);
    stage->Update(0);
  }
  EXPECT_EQ(stage->tweens().activeCount(), 0);
  // Thirty tweens were started, ten at a time. A pool of 10 shows that later rounds took theirs
  // from it and made no new ones.
  EXPECT_EQ(stage->tweens().poolSize(), 10);
}

TEST_F(Tweens, DelayedCallsAndProgressValues) {
  int calls = 0;
  GTween::DelayedCall(0.5f)->OnComplete([&] { ++calls; });
  auto bar = GObject::Create<GProgressBar>();
  // The maximum of 200 makes the final value of 100 come out as a percent of 0.5, so percent is a
  // share between 0 and 1 here.
  bar->max(200);
  bar->TweenValue(100, 1)->SetEase(tweening::Ease::Linear);
  stage->Update(0.4f);
  EXPECT_EQ(calls, 0);
  EXPECT_NEAR(bar->value(), 40, 1e-3);
  // Brings the total to 0.6 seconds, past the delay of 0.5, so the call fires on this step.
  stage->Update(0.2f);
  EXPECT_EQ(calls, 1);
  stage->Update(1);
  EXPECT_FLOAT_EQ(bar->percent(), 0.5f);
}

TEST_F(Tweens, TransitionsPlayTheirKeyframesAndStop) {
  GComponent* screen = ShowMain();
  GObject* agree = screen->GetChild("agreeBtn");
  // Copied before playing, because the checks measure the shift from this place and expect the
  // button to return to it.
  const Vector2 home = agree->xy();
  Transition* shake = screen->GetTransition("shake");
  ASSERT_NE(shake, nullptr);
  EXPECT_FLOAT_EQ(shake->totalDuration(), 0.2f);
  int done = 0;
  shake->Play([&] { ++done; });
  EXPECT_TRUE(shake->playing());
  // The keyframes move the button 12 to the right by 0.1 seconds and back home by 0.2, so at 0.15
  // it has to be somewhere between.
  stage->Update(0.1f);
  EXPECT_NEAR(agree->x(), home.x + 12, 1e-3);
  stage->Update(0.05f);
  EXPECT_GT(agree->x(), home.x);
  EXPECT_LT(agree->x(), home.x + 12);
  stage->Update(0.05f);
  EXPECT_EQ(agree->xy(), home);
  EXPECT_FALSE(shake->playing());
  EXPECT_EQ(done, 1);

  shake->Play([&] { ++done; }, 2);
  stage->Update(0.1f);
  // Stopped at its widest point, the button goes to the end position, which is home. The second
  // argument holds back the callback, so done stays at 1.
  shake->Stop(true, false);
  EXPECT_EQ(agree->xy(), home);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweens, ControllersRaiseChangedOnlyForRealChanges) {
  GComponent* screen = ShowMain();
  Controller* type = screen->GetController("type");
  int changes = 0;
  type->onChanged().Add([&] { ++changes; });
  // Only this call counts, going from page 0 to 1. The same index again, an unknown page name and
  // an index past the end leave the page as it was and raise nothing.
  type->selectedIndex(1);
  type->selectedIndex(1);
  type->selectedPage("nope");
  type->selectedIndex(5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(type->previousIndex(), 0);
  // Switches the page without raising the event, yet the visibility tied to the page is still
  // updated.
  type->SetSelectedPage("email");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(screen->GetChild("emailInput")->internalVisible());
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Tweens, MovieClipsStepWithTheStageWhileOnIt) {
  LoadSample();
  auto clip = std::dynamic_pointer_cast<GMovieClip>(UIPackage::CreateObject("Sample", "spin"));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frameCount(), 2);
  EXPECT_EQ(clip->width(), 16);
  // Time that passes before the clip is on the stage is not saved up: it starts from frame 0 once
  // added.
  stage->Update(0.15f);
  EXPECT_EQ(clip->frame(), 0);  // not on stage yet
  stage->root()->AddChild(clip);
  stage->Update(0.15f);
  EXPECT_EQ(clip->frame(), 1);
  // After 0.25 seconds on the stage the two frames have run out and the clip wraps round to frame
  // 0.
  stage->Update(0.1f);
  EXPECT_EQ(clip->frame(), 0);
  clip->playing(false);
  stage->Update(0.5f);
  EXPECT_EQ(clip->frame(), 0);
  clip->playing(true);
  // A clip that is playing but has left the stage stands still, so both conditions are needed for
  // it to advance.
  clip->RemoveFromParent();
  stage->Update(0.5f);
  EXPECT_EQ(clip->frame(), 0);
}

}  // namespace
}  // namespace uitk::testing
