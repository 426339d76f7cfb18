/*
 * Follows sequences along their own timeline. Entries are appended one after another, and the
 * sequence then drives its children, so pausing, killing or looping it decides what they do. The
 * fixture logs each completion and callback, which lets the tests compare order as well as values.
 * The later tests build their own sequences for loops, nesting and a callback that kills its
 * sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Probe.h"

namespace tweening {
namespace {

using test::Log;
using test::Probe;
using ::testing::ElementsAre;

// move (1 s) | interval 0.5 s | callback | move (1 s, delay 0.5 s)
struct SequenceFixture : ::testing::Test {
  TweenManager manager;
  Probe<float> a;
  Probe<float> b;
  Log log;
  Sequence sequence;

  void SetUp() override {
    sequence = manager.CreateSequence();
    sequence.Append(manager.ToFloat(a.get(), a.set(), 1.0f, 1.0f).OnComplete(log.Add("a")))
        .AppendInterval(0.5f)
        .AppendCallback(log.Add("callback"))
        .Append(manager.ToFloat(b.get(), b.set(), 1.0f, 1.0f).SetDelay(0.5f).OnComplete(log.Add("b")));
    sequence.OnComplete(log.Add("sequence"));
  }
};

TEST_F(SequenceFixture, PlaysEntriesInOrderOnItsTimeline) {
  // A child's delay counts towards the length: 1 + 0.5 + 0 + 0.5 + 1 = 3 s.
  EXPECT_EQ(sequence.Duration(), 3.0f);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  // At 1.25 s the time is inside the interval: a is at its end and complete, and the callback at
  // 1.5 s is not due yet.
  manager.Update(0.75f);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_THAT(log.lines, ElementsAre("a"));
  manager.Update(0.25f);  // 1.5 s: the callback's moment
  EXPECT_THAT(log.lines, ElementsAre("a", "callback"));
  manager.Update(0.5f);  // b's delay just ended
  EXPECT_EQ(b.value, 0.0f);
  manager.Update(0.5f);
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  manager.Update(0.5f);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_THAT(log.lines, ElementsAre("a", "callback", "b", "sequence"));
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(manager.TweenCount(), 0);
}

TEST_F(SequenceFixture, OneLargeStepStillRunsEverythingInOrder) {
  // The step passes every entry at once, yet each must still fire in timeline order and before the
  // sequence's own completion.
  manager.Update(10.0f);
  EXPECT_THAT(log.lines, ElementsAre("a", "callback", "b", "sequence"));
}

TEST_F(SequenceFixture, ChildrenAreDrivenOnlyByTheSequence) {
  sequence.Pause();
  manager.Update(1.0f);
  // A child that was still updated by the manager directly would have moved to 1 here.
  EXPECT_EQ(a.value, 0.0f);
}

TEST_F(SequenceFixture, KillStopsChildrenWithoutCompletion) {
  manager.Update(0.5f);
  sequence.Kill();
  manager.Update(5.0f);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  // Killing the sequence also releases its children; they do not go back to running alone.
  EXPECT_EQ(manager.TweenCount(), 0);
  EXPECT_EQ(manager.SequenceCount(), 0);
}

TEST_F(SequenceFixture, AppendingAfterStartIsIgnored) {
  manager.Update(0.1f);
  sequence.AppendInterval(5.0f).AppendCallback(log.Add("late"));
  // The length is fixed once the sequence has started, so the late interval and callback are
  // dropped without an error.
  EXPECT_EQ(sequence.Duration(), 3.0f);
  manager.Update(10.0f);
  EXPECT_THAT(log.lines, ElementsAre("a", "callback", "b", "sequence"));
}

TEST(Sequence, LoopsRewindChildrenAndReplayCallbacks) {
  TweenManager manager;
  Probe<float> p;
  Probe<float> q;
  int calls = 0;
  Sequence s = manager.CreateSequence();
  s.AppendCallback([&] { ++calls; })
      .Append(manager.ToFloat(p.get(), p.set(), 4.0f, 1.0f))
      .Append(manager.ToFloat(q.get(), q.set(), 4.0f, 1.0f))
      .SetLoops(3);

  manager.Update(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(p.value, 2.0f);
  // One loop lasts 2 s, so 2.5 s is 0.5 s into the second: p is halfway to 4 again and the
  // callback has run twice.
  manager.Update(2.0f);  // halfway through the first child of the second loop
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(p.value, 2.0f);
  EXPECT_EQ(q.value, 0.0f);  // back at its start, not left at its end
  // 6.5 s is past the 6 s of three loops, so both children finish at their end values.
  manager.Update(4.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(p.value, 4.0f);
  EXPECT_EQ(q.value, 4.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, NestedSequencePlaysAsOneEntry) {
  TweenManager manager;
  Probe<float> p;
  Log log;
  Sequence inner = manager.CreateSequence();
  inner.AppendInterval(1.0f).AppendCallback(log.Add("inner"));
  Sequence outer = manager.CreateSequence();
  outer.Append(inner).AppendCallback(log.Add("outer"));
  outer.Append(outer);  // a sequence cannot contain itself
  inner.Append(outer);  // nor its parent

  manager.Update(0.5f);
  EXPECT_TRUE(log.lines.empty());
  manager.Update(0.5f);
  // Both callbacks fall at 1 s; the inner sequence finishes its entry before the outer one moves
  // on.
  EXPECT_THAT(log.lines, ElementsAre("inner", "outer"));
  EXPECT_EQ(manager.SequenceCount(), 0);
}

TEST(Sequence, CallbackMayKillItsOwnSequence) {
  TweenManager manager;
  Probe<float> p;
  Sequence s = manager.CreateSequence();
  // Captures `s` by reference and kills the sequence while it is stepping through its entries. The
  // step has to stop there, so the child after the callback never moves p.
  s.AppendCallback([&] { s.Kill(); }).Append(manager.ToFloat(p.get(), p.set(), 1.0f, 1.0f));
  manager.Update(0.5f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(p.value, 0.0f);
  manager.Update(0.5f);  // recycles the slots the dead sequence held
  EXPECT_EQ(manager.TweenCount(), 0);
}

}  // namespace
}  // namespace tweening
