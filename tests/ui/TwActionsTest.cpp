// Tween actions on scene transforms and physics bodies, and the manual clock's registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/RuntimeFixture.h"
#include "ui/tw.h"

namespace Master {
namespace {

using base::Vector3;

// The tolerance takes up the rounding that interpolation in floats leaves.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// A stand-in body that records its moves.
class FakeBody final : public ITweenBody {
 public:
  // Tests clear `alive` to play a body that is already gone while the C++ object stays readable.
  bool exists() const override { return alive; }
  Vector3 position() const override { return at; }
  void MovePosition(Vector3 p) override {
    // The position follows at once, with no physics step, so a tween reads back what it wrote. The
    // counter shows whether it wrote at all.
    at = p;
    ++moves;
  }
  // The code is the same for every FakeBody, so two of them in one test could not be told apart by
  // it. The tests here use one at a time.
  int32_t GetHashCode() const override { return 4242; }
  // Only noted, so the test can still read the body afterwards.
  void DestroyGameObject() override { destroyed = true; }

  bool alive = true;
  bool destroyed = false;
  Vector3 at{1, 2, 3};
  int moves = 0;
};

class TwActions : public bktest::RuntimeFixture {
 protected:
  engine::Transform* NewTransform(Vector3 position, Vector3 scale = Vector3::one()) {
    auto* object = engine::GameObject::Create("tweened");
    object->transform()->localPosition(position);
    object->transform()->localScale(scale);
    return object->transform();
  }
};

// One action with the state before it and the state it must leave. Position, scale and rotation
// are all compared, so an action that touches the wrong one fails too.
struct TransformCase {
  const char* name;
  TWActionPtr action;
  Vector3 startPosition, startScale, startEuler;
  Vector3 endPosition, endScale, endEuler;
};

TEST_F(TwActions, TransformActionsEndWhereTheirRulesSay) {
  // z is 5 in both position and scale, so "keeps z" and "sets z to 1" give different results. The
  // x, y and z angles differ as well, which exposes a turn about the wrong axis.
  const Vector3 p{1, 2, 5}, s{1, 1, 5}, e{10, 20, 30};
  const std::vector<TransformCase> cases = {
      {"ScaleTo two values sets z to 1", tw::ScaleTo(1, 2, 3), p, s, e, p, {2, 3, 1}, e},
      {"ScaleBy two values keeps z", tw::ScaleBy(1, 2, 3), p, s, e, p, {3, 4, 5}, e},
      {"ScaleTo uniform", tw::ScaleTo(1, 2.0f), p, s, e, p, {2, 2, 2}, e},
      {"MoveTo x y keeps z", tw::MoveTo(1, 7, 8), p, s, e, {7, 8, 5}, s, e},
      {"MoveTo x y z moves z", tw::MoveTo(1, 7, 8, 9), p, s, e, {7, 8, 9}, s, e},
      {"MoveBy adds", tw::MoveBy(1, 1, 1), p, s, e, {2, 3, 5}, s, e},
      {"MoveToY moves one axis", tw::MoveToY(1, -4), p, s, e, {1, -4, 5}, s, e},
      {"MoveByZ adds on z", tw::MoveByZ(1, 2), p, s, e, {1, 2, 7}, s, e},
      {"RotateZBy turns about z only", tw::RotateZBy(1, 90), p, s, e, p, s, {10, 20, 120}},
      {"RotateXTo sets x only", tw::RotateXTo(1, 45), p, s, e, p, s, {45, 20, 30}},
      {"AlphaTo changes nothing", tw::AlphaTo(1, 0), p, s, e, p, s, e},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* t = NewTransform(c.startPosition, c.startScale);
    // The rotation is set before the action runs, because the By actions count from the value they
    // find: 30 + 90 = 120 for RotateZBy.
    t->localEulerAngles(c.startEuler);
    tw::RunTweenX(t, c.action);
    tw::UpdateTweenX(0.5f);
    // The two steps add up to 1.1 s for actions of 1 s, so the overshoot must be held at the end
    // value and not carried past it.
    tw::UpdateTweenX(0.6f);
    ExpectNear(t->localPosition(), c.endPosition);
    ExpectNear(t->localScale(), c.endScale);
    ExpectNear(t->localEulerAngles(), c.endEuler);
    // A finished tween has to leave the per-object registry as well as the manual list checked
    // after the loop.
    EXPECT_EQ(tw::RegisteredTweenCount(t->GetInstanceID()), 0u);
  }
  EXPECT_TRUE(tw::allTweenListX().empty());
}

TEST_F(TwActions, ActionsWithoutATweenForTheKindRunNothing) {
  engine::Transform* t = NewTransform({0, 0, 0});
  // The action has no form for a transform, so an inactive tween comes back and nothing is
  // registered. The same goes for the text action, on the library clock.
  EXPECT_FALSE(tw::RunTweenX(t, tw::RotateTo(1, 90)).IsActive());
  EXPECT_FALSE(tw::RunTween(t, tw::TextIntFromTo(1, 0, 10)).IsActive());
  EXPECT_EQ(tw::RegisteredTweenCount(t->GetInstanceID()), 0u);
}

TEST_F(TwActions, SequenceCallbackRunsOnceAtTheEndOfTheMoveAndNotAfterAStop) {
  for (bool stopEarly : {false, true}) {
    SCOPED_TRACE(stopEarly ? "stopped at 0.5 s" : "left to run");
    engine::Transform* t = NewTransform({0, 0, 0});
    int calls = 0;
    tw::RunTweenX(t, tw::Sequence({tw::MoveTo(1, 10, 0), tw::Callback([&] { ++calls; })}));
    tw::UpdateTweenX(0.5f);
    EXPECT_EQ(calls, 0);
    // The stop comes halfway, so x stays at 5 and the callback is never reached.
    if (stopEarly) tw::StopAllTween(t);
    tw::UpdateTweenX(0.5f);
    // By now the sequence is over. The extra second would raise the count to 2 if the callback
    // could run again.
    tw::UpdateTweenX(1.0f);
    EXPECT_EQ(calls, stopEarly ? 0 : 1);
    EXPECT_NEAR(t->localPosition().x, stopEarly ? 5.0f : 10.0f, 1e-4);
  }
}

TEST_F(TwActions, SequenceRunsDelaysAndCallbacksInOrder) {
  engine::Transform* t = NewTransform({0, 0, 0});
  std::vector<std::string> log;
  // On the sequence's own time line "a" falls at 0.5 s, the delay lasts until 1.0 s where "b"
  // falls, the move runs from 1.0 to 2.0 s, and "c" closes it. The checks below stand at 0.4, 0.6,
  // 1.1 and 2.1 s.
  tw::RunTweenX(t, tw::Sequence({tw::SeqCallback(0.5f, [&] { log.push_back("a"); }), tw::Delay(0.5f),
                                 tw::SeqCallback([&] { log.push_back("b"); }), tw::MoveByX(1, 3),
                                 tw::Callback([&] { log.push_back("c"); })}));
  tw::UpdateTweenX(0.4f);
  EXPECT_TRUE(log.empty());
  tw::UpdateTweenX(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  tw::UpdateTweenX(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  tw::UpdateTweenX(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_NEAR(t->localPosition().x, 3.0f, 1e-4);
}

TEST_F(TwActions, ManualClockMovesOnlyByTheGivenDelta) {
  engine::Transform* t = NewTransform({0, 0, 0});
  tw::RunTweenX(t, tw::MoveToX(2, 2));
  // A step of zero must not move anything.
  tw::UpdateTweenX(0);
  EXPECT_EQ(t->localPosition().x, 0.0f);
  tw::Manager().Update(5);  // the library clock leaves it alone
  EXPECT_EQ(t->localPosition().x, 0.0f);
  // A quarter of the 2 s has passed on the manual clock, so x is 2 * 0.25 = 0.5. Had the 5 s above
  // counted, the move would be over.
  tw::UpdateTweenX(0.5f);
  EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4);
}

TEST_F(TwActions, LibraryClockTweenOfADestroyedTransformWritesNothing) {
  engine::Transform* t = NewTransform({0, 0, 0});
  int completions = 0;
  // The callback captures only the local counter, so it can still run once the transform is gone.
  tw::RunTween(t, tw::MoveToX(1, 10)).OnComplete([&] { ++completions; });
  tw::Manager().Update(0.5f);
  engine::Object::Destroy(t->gameObject());
  Step();                      // the object is freed at the end of the frame
  tw::Manager().Update(1.0f);  // must not touch freed memory
  // Destroying the transform does not kill the tween: it runs to its end and completes, only its
  // writes are dropped.
  EXPECT_EQ(completions, 1);
}

TEST_F(TwActions, PhysicsBodyMovesThroughMovePositionAndOnlyWhileItExists) {
  FakeBody body;
  tw::RunTweenX(&body, tw::MoveTo(1, 5, 6));
  tw::UpdateTweenX(1.0f);
  // MoveTo with two values takes z from the body's current position, here 3.
  ExpectNear(body.at, {5, 6, 3});  // z kept
  EXPECT_GT(body.moves, 0);

  // The pointer stays valid, so only exists() tells the tween code that the body may no longer be
  // moved.
  body.alive = false;
  const int moves = body.moves;
  tw::RunTweenX(&body, tw::MoveToX(1, 0));
  tw::UpdateTweenX(1.0f);
  EXPECT_EQ(body.moves, moves);

  // The body is made to exist again before the removal, which then goes through DestroyGameObject
  // once its 0.2 s have passed.
  body.alive = true;
  tw::RunTweenX(&body, tw::RemoveSelf(0.2f));
  tw::UpdateTweenX(0.3f);
  EXPECT_TRUE(body.destroyed);
}

TEST_F(TwActions, BodyGetsBlankTweensForActionsItCannotTake) {
  FakeBody body;
  // A body has no scale to change, yet the tween returned is active and takes its full second,
  // unlike the inactive one a transform gets for an action it lacks.
  tweening::Tween scale = tw::RunTweenX(&body, tw::ScaleTo(1, 3.0f));
  EXPECT_TRUE(scale.IsActive());
  tw::UpdateTweenX(1.0f);
  EXPECT_EQ(body.moves, 0);
  // The blank tween leaves the list by completing, like a working one.
  EXPECT_TRUE(tw::allTweenListX().empty());
}

TEST_F(TwActions, PathBelowTwoSubdivisionsUsesOne) {
  // A subdivision count of 0 is raised to 1, while the 5 in the next check passes unchanged.
  EXPECT_EQ(tw::Path(1, {{1, 0, 0}}, tw::Ease::Linear, tweening::PathType::CatmullRom, tweening::PathMode::Full3D, 0)
                ->_resolution,
            1);
  EXPECT_EQ(tw::Path(1, {{1, 0, 0}}, tw::Ease::Linear, tweening::PathType::Linear, tweening::PathMode::Full3D, 5)
                ->_resolution,
            5);
  engine::Transform* t = NewTransform({0, 0, 0});
  tw::RunTweenX(t, tw::Path(1, {{2, 0, 0}, {2, 2, 0}}));
  tw::UpdateTweenX(1.0f);
  // The path ends on its last waypoint. The world position can be compared directly because the
  // object was given no parent.
  ExpectNear(t->position(), {2, 2, 0});
}

TEST_F(TwActions, CurveIn3DStartsAndEndsOnItsPointsAndBendsAway) {
  engine::Transform* t = NewTransform({0, 0, 0});
  tw::RunTweenX(t, tw::BezierFromTo(1, Vector3{0, 0, 0}, Vector3{10, 0, 0}, 0.2f, 0.5f, 0.8f, 0.5f, 1));
  tw::UpdateTweenX(0.5f);
  const Vector3 mid = t->localPosition();
  // The control fractions 0.2 and 0.8 lie evenly about the middle, so half the time gives half the
  // distance, 5.
  EXPECT_NEAR(mid.x, 5.0f, 1e-3);
  // Adding |y| and |z| lets the check hold whichever way the curve leaves the x axis.
  EXPECT_GT(std::abs(mid.y) + std::abs(mid.z), 1.0f);
  tw::UpdateTweenX(0.5f);
  ExpectNear(t->localPosition(), {10, 0, 0});
}

TEST_F(TwActions, ClearAllTweenKillsEverythingWithoutCompleting) {
  engine::Transform* a = NewTransform({0, 0, 0});
  FakeBody body;
  int completions = 0;
  // The three tweens cover both clocks and both kinds of target, a transform and a body.
  tw::RunTween(a, tw::MoveToX(1, 1)).OnComplete([&] { ++completions; });
  tw::RunTweenX(a, tw::MoveToY(1, 1)).OnComplete([&] { ++completions; });
  tw::RunTweenX(&body, tw::MoveToY(1, 1)).OnComplete([&] { ++completions; });
  tw::ClearAllTween();
  // Two seconds exceed every duration here, so a tween that survived the clearing would complete
  // and be counted.
  tw::Manager().Update(2);
  tw::UpdateTweenX(2);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tw::allTweenListX().empty());
  EXPECT_EQ(tw::RegisteredTweenCount(a->GetInstanceID()), 0u);
}

}  // namespace
}  // namespace Master
