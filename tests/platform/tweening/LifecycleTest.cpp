/*
 * Covers how a tween ends and what its handle and callbacks do around that moment. Completion runs
 * OnComplete and then OnKill, while a plain kill runs OnKill alone. Handles may outlive their
 * tween, whose slot is recycled by a later Update, so a stale handle has to be inert. Several
 * tests change tweens from inside callbacks, while the manager is in the middle of an update pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"

namespace tweening {
namespace {

using test::Log;
using test::Probe;
using ::testing::ElementsAre;

TEST(TweenLifecycle, KillWithoutCompletingRunsOnlyOnKill) {
  TweenManager manager;
  Probe<float> p;
  Log log;
  Tween t = manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f).OnComplete(log.Add("complete")).OnKill(log.Add("kill"));
  manager.Update(0.5f);
  t.Kill();
  EXPECT_THAT(log.lines, ElementsAre("kill"));
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(manager.TweenCount(), 0);
  manager.Update(1.0f);
  // The value stays where the last Update before the kill left it; the later Update must not
  // write.
  EXPECT_FLOAT_EQ(p.value, 0.5f);
}

TEST(TweenLifecycle, KillCompletingJumpsToTheEndEvenBeforeStart) {
  TweenManager manager;
  Probe<float> p{1.0f};
  Log log;
  Tween t = manager.ToFloat(p.get(), p.set(), 2.0f, 1.0f).SetRelative(true).SetDelay(5.0f);
  t.OnComplete(log.Add("complete")).OnKill(log.Add("kill"));
  t.Kill(true);
  // The kill comes before the 5 s delay has passed, so the start value still has to be read: 1 + 2
  // = 3 for this relative tween.
  EXPECT_EQ(p.value, 3.0f);
  EXPECT_THAT(log.lines, ElementsAre("complete", "kill"));
}

TEST(TweenLifecycle, CompletedTweenIsKilledAfterItsCompletion) {
  TweenManager manager;
  Probe<float> p;
  Log log;
  Tween t = manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f);
  // IsComplete is already true while OnComplete runs, and turns false once the tween is dead.
  t.OnComplete([&] { log.lines.push_back(t.IsComplete() ? "complete(done)" : "complete(running)"); });
  t.OnKill(log.Add("kill"));
  manager.Update(2.0f);
  EXPECT_THAT(log.lines, ElementsAre("complete(done)", "kill"));
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsComplete());  // dead handles report nothing
  EXPECT_EQ(t.Elapsed(), 0.0f);
}

TEST(TweenLifecycle, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
  TweenManager manager;
  Probe<float> a;
  Probe<float> b;
  Tween old = manager.ToFloat(a.get(), a.set(), 1.0f, 1.0f);
  old.Kill();
  manager.Update(0.0f);  // recycles the slot
  Tween fresh = manager.ToFloat(b.get(), b.set(), 1.0f, 1.0f);
  old.Kill();
  // Had either call reached the new tween in the same slot, it would be dead or delayed by 10 s,
  // and b could not be at 0.5 below.
  old.SetDelay(10.0f);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old == fresh);
  manager.Update(0.5f);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FLOAT_EQ(b.value, 0.5f);
}

TEST(TweenLifecycle, CallbackKillingAnotherTweenMidUpdateStopsIt) {
  TweenManager manager;
  Probe<float> first;
  Probe<float> second;
  Log log;
  Tween victim;
  // Captured by reference because the victim is only created on the next line; a copy would hold
  // an empty handle.
  manager.ToFloat(first.get(), first.set(), 1.0f, 0.5f).OnComplete([&] { victim.Kill(); });
  victim = manager.ToFloat(second.get(), second.set(), 1.0f, 2.0f).OnComplete(log.Add("victim complete"));
  victim.OnKill(log.Add("victim kill"));

  manager.Update(0.5f);
  EXPECT_EQ(first.value, 1.0f);
  EXPECT_EQ(second.value, 0.0f);  // killed before its turn in this same pass
  EXPECT_THAT(log.lines, ElementsAre("victim kill"));
  manager.Update(1.0f);
  EXPECT_EQ(second.value, 0.0f);
  EXPECT_EQ(manager.TweenCount(), 0);
}

TEST(TweenLifecycle, TweenCreatedByACallbackStartsOnTheNextUpdate) {
  TweenManager manager;
  Probe<float> p;
  Probe<float> q;
  Tween spawned;
  manager.ToFloat(p.get(), p.set(), 1.0f, 0.5f).OnKill([&] {
    // Creates a tween while the manager is walking its tweens. The new one must not receive the
    // time of the current pass, so q stays at 0 until the next Update.
    spawned = manager.ToFloat(q.get(), q.set(), 1.0f, 1.0f);
  });
  manager.Update(0.5f);
  EXPECT_TRUE(spawned.IsActive());
  EXPECT_EQ(q.value, 0.0f);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(q.value, 0.5f);
}

TEST(TweenLifecycle, KillAllRunsKillCallbacksAndEmptiesTheManager) {
  TweenManager manager;
  Probe<float> p;
  Log log;
  manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f).OnKill(log.Add("a"));
  Sequence s = manager.CreateSequence();
  s.Append(manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f).OnKill(log.Add("child")));
  s.OnKill(log.Add("sequence"));
  manager.KillAll();
  // A sequence's children are killed before its own OnKill runs.
  EXPECT_THAT(log.lines, ElementsAre("a", "child", "sequence"));
  EXPECT_EQ(manager.TweenCount(), 0);
  EXPECT_EQ(manager.SequenceCount(), 0);
}

TEST(TweenLifecycle, ThrowingCompletionReachesTheCallerAndStillKillsTheTween) {
  TweenManager manager;
  Probe<float> p;
  bool killed = false;
  Tween t = manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f);
  t.OnComplete([] { throw std::runtime_error("boom"); }).OnKill([&] { killed = true; });
  // The exception leaves Update, but the kill step must still happen, otherwise the finished tween
  // would stay alive and could complete again.
  EXPECT_THROW(manager.Update(1.0f), std::runtime_error);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(killed);
  manager.Update(0.0f);
  EXPECT_EQ(manager.TweenCount(), 0);
}

TEST(TweenLifecycle, PausedTweensHoldUntilPlayed) {
  TweenManager manager;
  Probe<float> p;
  Tween t = manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f);
  t.Pause();
  manager.Update(0.5f);
  EXPECT_EQ(p.value, 0.0f);
  t.Play();
  manager.Update(0.5f);
  // Paused time does not count: 1 s has passed in total, but only 0.5 s of it while playing.
  EXPECT_FLOAT_EQ(p.value, 0.5f);
}

}  // namespace
}  // namespace tweening
