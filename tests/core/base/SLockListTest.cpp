/*
 * Registers callbacks under owner keys, walks them with EmitEvent or Call, and compares the order
 * in which they ran with the order expected. Most cases hang on one rule: the walk moves to the
 * next entry before it runs the current one. That decides what a callback can still change by
 * adding or removing entries. The last cases hold a walk open by hand, which locks its event and
 * makes Call put its work off until a later Call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/SEventDispatch.h"
#include "core/base/SLockList.h"

namespace Master {
namespace {

// Far is never registered and lies well past the other values, so it asks for an event the list
// has no entry for.
enum class Ev { A = 0, B = 1, Far = 40 };

// The callbacks from Record hold this Recorder's address, so it must stay in place while they can
// run.
struct Recorder : SEventDispatch<Ev> {
  std::vector<std::string> calls;
  std::function<void()> Record(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

// Only the addresses serve as owner keys; the values are never read.
int kOwner1, kOwner2, kOwner3;

TEST(SLockList, EmitOfUnknownOrUnregisteredEventDoesNothing) {
  Recorder r;
  r.EmitEvent(Ev::A);
  r.Add(&kOwner1, Ev::A, r.Record("a"));
  r.EmitEvent(Ev::B);
  r.EmitEvent(Ev::Far);
  int calls = 0;
  r.items.Call(Ev::Far, [&](const auto&) { ++calls; });
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(calls, 0);
}

TEST(SLockList, EmptyCallbackIsSkippedByEmitAndCall) {
  Recorder r;
  r.Add(&kOwner1, Ev::A, nullptr);
  r.Add(&kOwner2, Ev::A, r.Record("live"));
  r.EmitEvent(Ev::A);
  int calls = 0;
  // The visitor gets the callback and has to run it itself. "live" is therefore logged twice, once
  // by EmitEvent and once by cb(), while calls stays at 1 because the null entry is not handed
  // over.
  r.items.Call(Ev::A, [&](const auto& cb) {
    ++calls;
    cb();
  });
  EXPECT_EQ(r.calls, (std::vector<std::string>{"live", "live"}));
  EXPECT_EQ(calls, 1);
}

TEST(SLockList, DuplicateRegistrationsAreAllCalledAndAllRemoved) {
  Recorder r;
  auto cb = r.Record("x");
  r.Add(&kOwner1, Ev::A, cb);
  // The same owner, event and callback make a second entry instead of replacing the first, and one
  // Remove drops both.
  r.Add(&kOwner1, Ev::A, cb);
  r.Add(&kOwner2, Ev::A, r.Record("y"));
  r.EmitEvent(Ev::A);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"x", "x", "y"}));
  r.calls.clear();
  r.Remove(&kOwner1);
  r.EmitEvent(Ev::A);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"y"}));
  EXPECT_EQ(r.items.Count(Ev::A), 1);
}

TEST(SLockList, RemoveOwnsAllEventsAndOwnerCanRegisterAgain) {
  Recorder r;
  r.Add(&kOwner1, Ev::A, r.Record("a1"));
  r.Add(&kOwner1, Ev::B, r.Record("b1"));
  r.Remove(&kOwner1);
  r.Remove(&kOwner1);  // unknown key now: nothing happens
  r.EmitEvent(Ev::A);
  r.EmitEvent(Ev::B);
  EXPECT_TRUE(r.calls.empty());
  r.Add(&kOwner1, Ev::A, r.Record("again"));
  r.EmitEvent(Ev::A);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"again"}));
}

TEST(SLockList, CallbackRemovingItsOwnerDuringEmitSkipsOnlyThatOwner) {
  Recorder r;
  // Owner 1 holds the first and third entries. "1a" is already running when it removes them, so
  // only "1b" is lost, and "2" and "3" keep their turn.
  r.Add(&kOwner1, Ev::A, [&] {
    r.calls.push_back("1a");
    r.Remove(&kOwner1);
  });
  r.Add(&kOwner2, Ev::A, r.Record("2"));
  r.Add(&kOwner1, Ev::A, r.Record("1b"));
  r.Add(&kOwner3, Ev::A, r.Record("3"));
  r.EmitEvent(Ev::A);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"1a", "2", "3"}));
}

TEST(SLockList, CallbackRemovingTheNodeTheWalkStandsOnContinuesPastIt) {
  Recorder r;
  // While "1" runs the walk already points at "2"; removing owner 2 must not lose "3".
  r.Add(&kOwner1, Ev::A, [&] {
    r.calls.push_back("1");
    r.Remove(&kOwner2);
  });
  r.Add(&kOwner2, Ev::A, r.Record("2"));
  r.Add(&kOwner3, Ev::A, r.Record("3"));
  r.EmitEvent(Ev::A);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"1", "3"}));
}

TEST(SLockList, RegistrationDuringWalkIsReachedUnlessMadeByTheLastCallback) {
  Recorder r;
  // While "first" runs, the walk already stands on "second", and the new tail entry is found by
  // going on from there. In the second half "only" is the last entry, so the walk has nowhere left
  // to go when "late" is added.
  r.Add(&kOwner1, Ev::A, [&] {
    r.calls.push_back("first");
    r.Add(&kOwner2, Ev::A, r.Record("added-by-first"));
  });
  r.Add(&kOwner1, Ev::A, r.Record("second"));
  r.EmitEvent(Ev::A);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "second", "added-by-first"}));

  Recorder last;
  last.Add(&kOwner1, Ev::A, [&] {
    last.calls.push_back("only");
    last.Add(&kOwner2, Ev::A, last.Record("late"));
  });
  last.EmitEvent(Ev::A);
  EXPECT_EQ(last.calls, (std::vector<std::string>{"only"}));
  last.calls.clear();
  // Without this, "only" would run again in the next emit and register a second "late".
  last.Remove(&kOwner1);
  last.EmitEvent(Ev::A);
  EXPECT_EQ(last.calls, (std::vector<std::string>{"late"}));
}

TEST(SLockList, ManyRegistrationsKeepOrderWhenFreedSlotsAreReused) {
  // Enough registrations to span several storage blocks; the removed ones
  // free slots in the middle, which later registrations take again.
  Recorder r;
  // Sized once and never grown, so the element addresses used as keys stay valid.
  std::vector<int> owners(80);
  std::vector<std::string> expected{"first"};
  // The first callback drops a later owner and registers one more at the tail.
  r.Add(&owners[76], Ev::A, [&] {
    r.calls.push_back("first");
    r.Remove(&owners[30]);
    r.Add(&owners[75], Ev::A, r.Record("75"));
  });
  for (int i = 0; i < 60; ++i) r.Add(&owners[static_cast<size_t>(i)], Ev::A, r.Record(std::to_string(i)));
  // Frees eleven slots. The entries 60 to 74 added next must still run after 59, in order of
  // registration and not of storage.
  for (int i = 10; i <= 20; ++i) r.Remove(&owners[static_cast<size_t>(i)]);
  for (int i = 60; i < 75; ++i) r.Add(&owners[static_cast<size_t>(i)], Ev::A, r.Record(std::to_string(i)));
  for (int i = 0; i < 75; ++i) {
    if ((i >= 10 && i <= 20) || i == 30) continue;
    expected.push_back(std::to_string(i));
  }
  expected.push_back("75");
  r.EmitEvent(Ev::A);
  EXPECT_EQ(r.calls, expected);
  // Of the 75 numbered entries eleven were removed before the emit and number 30 during it, which
  // leaves 63; "first" and "75" make 65.
  EXPECT_EQ(r.items.Count(Ev::A), static_cast<int32_t>(expected.size()));
}

TEST(SLockList, ThrowingCallbackEndsTheWalkAndLeavesTheEventUsable) {
  Recorder r;
  r.Add(&kOwner1, Ev::A, [] { throw std::runtime_error("boom"); });
  r.Add(&kOwner2, Ev::A, r.Record("after"));
  // The exception reaches the caller, and the entry behind the throwing one is not run.
  EXPECT_THROW(r.EmitEvent(Ev::A), std::runtime_error);
  EXPECT_TRUE(r.calls.empty());
  // The event is not left locked: a Call runs at once instead of being deferred forever.
  r.Remove(&kOwner1);
  int calls = 0;
  r.items.Call(Ev::A, [&](const auto&) { ++calls; });
  EXPECT_EQ(calls, 1);
}

// The dialog manager's shape: callbacks taking an argument, driven through Call.
using TypedList = SLockList<Ev, std::function<void(const std::string&)>>;

TEST(SLockList, CallDuringWalkIsDeferredUntilTheNextCallFinishes) {
  TypedList list;
  std::vector<std::string> log;
  list.Add(&kOwner1, Ev::A, [&](const std::string& v) { log.push_back("a:" + v); });
  list.Add(&kOwner1, Ev::B, [&](const std::string& v) { log.push_back("b:" + v); });

  {
    auto walk = list[Ev::A];  // an open walk locks A
    list.Call(Ev::A, [](const auto& cb) { cb("deferred-1"); });
    list.Call(Ev::A, [](const auto& cb) { cb("deferred-2"); });
    EXPECT_TRUE(log.empty());
    for (const auto& cb : walk) cb("walk");
  }
  // The end of the walk unlocks A but does not run the waiting calls.
  EXPECT_EQ(log, (std::vector<std::string>{"a:walk"}));
  // A Call for any event runs the waiting ones once its own work is done, in the order they were
  // asked for, so B's line comes before both of A's.
  list.Call(Ev::B, [](const auto& cb) { cb("now"); });
  EXPECT_EQ(log, (std::vector<std::string>{"a:walk", "b:now", "a:deferred-1", "a:deferred-2"}));
}

TEST(SLockList, DeferredCallOfAStillLockedEventWaitsInsteadOfSpinning) {
  TypedList list;
  std::vector<std::string> log;
  list.Add(&kOwner1, Ev::A, [&](const std::string& v) { log.push_back("a:" + v); });
  list.Add(&kOwner1, Ev::B, [&](const std::string& v) { log.push_back("b:" + v); });
  {
    auto walk = list[Ev::A];
    list.Call(Ev::A, [](const auto& cb) { cb("deferred"); });
    // When B's call ends, the waiting call for A is tried while A is still locked. It has to be
    // kept for later; trying it again and again would never end.
    list.Call(Ev::B, [](const auto& cb) { cb("while-a-locked"); });  // must return
    EXPECT_EQ(log, (std::vector<std::string>{"b:while-a-locked"}));
  }
  list.Call(Ev::B, [](const auto& cb) { cb("later"); });
  EXPECT_EQ(log, (std::vector<std::string>{"b:while-a-locked", "b:later", "a:deferred"}));
}

TEST(SLockList, IterListResetRestartsFromHead) {
  TypedList list;
  list.Add(&kOwner1, Ev::A, [](const std::string&) {});
  list.Add(&kOwner2, Ev::A, [](const std::string&) {});
  auto it = list[Ev::A];
  int seen = 0;
  while (it.MoveNext()) ++seen;
  it.Reset();
  while (it.MoveNext()) ++seen;
  EXPECT_EQ(seen, 4);
}

}  // namespace
}  // namespace Master
