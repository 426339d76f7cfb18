/*
 * Exercises the player singleton: start-up, the order of work within a frame, pausing, update
 * callbacks, listeners, presenters and server time. Test presenters and callbacks write their
 * names to a shared log, and the tests compare the entries and their order. The frame step does
 * nothing until CheckInit has run, so tests that depend on frames call it first. State belongs to
 * the current runtime, which is why some tests end or reset it and then ask for the singleton
 * again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Presenter.h"
#include "core/PresenterRegistry.h"
#include "core/SDateManager.h"
#include "core/SPlayer.h"
#include "core/SPlayerComponent.h"
#include "core/ShareObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MonoBehaviour.h"
#include "support/RuntimeFixture.h"
#include "ui/tw.h"

namespace Master {
namespace {

using Ev = SPlayer::EventType;

// Global because registered presenters are built by the player, so a test has no instance to read
// from. The fixture clears it before each test.
std::vector<std::string> g_log;

// Records every call it receives into g_log, prefixed with its name.
struct RecordingPresenter : SPresenter {
  explicit RecordingPresenter(std::string name = "p", int32_t priority = 0)
      : name_(std::move(name)), priority_(priority) {}
  int32_t Priority() override { return priority_; }
  void Update(float) override { g_log.push_back(name_ + ".Update"); }
  void OnSecondTick() override { g_log.push_back(name_ + ".OnSecondTick"); }
  void OnAwake() override { g_log.push_back(name_ + ".OnAwake"); }
  void OnInit() override { g_log.push_back(name_ + ".OnInit"); }
  void OnEnter() override { g_log.push_back(name_ + ".OnEnter"); }
  void OnNewDay() override { g_log.push_back(name_ + ".OnNewDay"); }
  void OnOfflineTimeTick(int64_t offline) override { g_log.push_back(name_ + ".Offline:" + std::to_string(offline)); }
  std::string name_;
  int32_t priority_;
};

// Priorities 10 and -5 differ so that the load order can be told apart: the higher one comes first
// in each start-up pass.
struct HighPresenter : RecordingPresenter {
  HighPresenter() : RecordingPresenter("high", 10) {}
};
struct LowPresenter : RecordingPresenter {
  LowPresenter() : RecordingPresenter("low", -5) {}
};
struct BrokenPresenter : SPresenter {
  // Fails while being constructed, so the loader has no object to keep and must go on with the
  // next class.
  BrokenPresenter() { throw std::runtime_error("cannot build"); }
  void OnInit() override {}
};
// Exposes its listener as a public field, as dialogs' presenters do.
struct ListeningPresenter : SPresenter {
  void OnInit() override {}
  SEventDispatch<Ev> listener;
};

size_t Count(const std::string& entry) {
  size_t n = 0;
  for (const auto& e : g_log) n += e == entry;
  return n;
}

// Keeps the log's order and its repeats, and drops entries the test does not name. A missing,
// extra or misplaced call therefore shows up in a plain comparison of vectors.
std::vector<std::string> Only(std::initializer_list<std::string> wanted) {
  std::vector<std::string> out;
  for (const auto& e : g_log) {
    for (const auto& w : wanted) {
      if (e == w) out.push_back(e);
    }
  }
  return out;
}

class SPlayerTest : public bktest::RuntimeFixture {
 protected:
  SPlayerTest() { g_log.clear(); }

  SPlayer& player = SPlayer::instance();
  // Its address, not its value, identifies this test as the owner of the listeners it adds.
  int key = 0;
};

struct ProbeComponent : engine::MonoBehaviour {};

void CountedUpdate() { g_log.push_back("update"); }

TEST_F(SPlayerTest, CheckInitRunsStartUpOnceAndInstallsComponents) {
  int installs = 0;
  // Installers run inside CheckInit, so they have to be added before it.
  SPlayer::AddComponentInstaller([&](engine::GameObject& host) {
    ++installs;
    host.AddComponent<ProbeComponent>();
  });
  player.CheckInit();
  // The second call must do nothing, which the install count of 1 confirms.
  player.CheckInit();

  EXPECT_TRUE(player.isInitValid());
  EXPECT_EQ(installs, 1);
  engine::GameObject* host = engine::GameObject::Find("SPlayer");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->sceneHandle(), -1);  // survives scene loads
  EXPECT_NE(host->GetComponent<ProbeComponent>(), nullptr);
  EXPECT_EQ(host->GetComponent<SPlayerComponent>(), player.component());
  EXPECT_EQ(player.component()->player(), &player);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_LT(engine::Application::sleepTimeout(), 0);
}

TEST_F(SPlayerTest, StateEndsWithTheRuntimeAndTheNextRuntimeStartsUpAgain) {
  player.CheckInit();
  SPlayer::timer().SetTimer(
      1.0f, [] { g_log.push_back("old timer"); }, "t", 0);
  ShareObject::Add("handed", 1);
  // Ending the runtime clears the player's state, its timers and the shared objects. The fixture's
  // `player` reference was taken before this, so the test asks for the instance anew from here on.
  runtime.reset();

  EXPECT_FALSE(SPlayer::instance().isInitValid());
  EXPECT_FALSE(ShareObject::Has("handed"));
  runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = dataDir.path(), .clock = clock});
  int installs = 0;
  SPlayer::AddComponentInstaller([&installs](engine::GameObject&) { ++installs; });
  SPlayer::instance().CheckInit();
  EXPECT_EQ(installs, 1);
  ASSERT_NE(SPlayer::instance().component(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("SPlayer"), SPlayer::instance().component()->gameObject());
  // A full second would have fired the old timer had it survived into the new runtime.
  Step(1.0f);
  EXPECT_EQ(Count("old timer"), 0u);
}

struct CachedPresenter : Presenter<CachedPresenter> {
  void OnInit() override {}
};

TEST_F(SPlayerTest, PresenterInstanceIsThePresenterOfTheCurrentState) {
  CachedPresenter* first = CachedPresenter::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CachedPresenter::Instance(), first);
  SystemState::Reset();
  CachedPresenter* second = CachedPresenter::Instance();
  EXPECT_TRUE(SPlayer::HasPresenter(typeid(CachedPresenter)));
  // Compared with the presenter the player now holds, not with `first`, because a new object may
  // be given the old address.
  EXPECT_EQ(second, SPlayer::GetPresenter<CachedPresenter>());
}

TEST_F(SPlayerTest, FrameStepRunsInOrderOnceInitialised) {
  SPlayer::AddPresenter(std::make_unique<RecordingPresenter>());
  SPlayer::timer().SetTimer(
      1.0f, [] { g_log.push_back("timer"); }, "t", 0);
  SPlayer::AddUpdate(&CountedUpdate);
  SPlayer::listener().OnUpdate(&key, [] { g_log.push_back("OnUpdate"); });
  SPlayer::listener().OnSecondTick(&key, [] { g_log.push_back("OnSecondTick"); });
  float value = 0;
  // The tween runs from 0 to 10 over 100 seconds, so a one-second frame brings the value to 0.1.
  tw::AddTweenX(tw::Manager().ToFloat([&] { return value; },
                                      [&](float v) {
                                        value = v;
                                        g_log.push_back("tween");
                                      },
                                      10.0f, 100.0f));

  Step(1.0f);  // before CheckInit the frame step does nothing
  EXPECT_TRUE(Only({"timer", "update", "OnUpdate", "p.Update"}).empty());

  player.CheckInit();
  g_log.clear();
  // One full second is enough to fire the timer and the second tick in the same frame as the
  // per-frame calls, so a single step shows the whole order. Presenters get their second tick
  // before the listeners do.
  Step(1.0f);
  const std::vector<std::string> expected{"timer",          "update",       "OnUpdate", "p.Update",
                                          "p.OnSecondTick", "OnSecondTick", "tween"};
  EXPECT_EQ(Only({"timer", "update", "OnUpdate", "p.Update", "p.OnSecondTick", "OnSecondTick", "tween"}), expected);
  EXPECT_NEAR(value, 0.1f, 1e-4);
}

TEST_F(SPlayerTest, PausedGameFreezesManualTweensButNotTimers) {
  player.CheckInit();
  float value = 0;
  tw::AddTweenX(tw::Manager().ToFloat([&] { return value; }, [&](float v) { value = v; }, 10.0f, 10.0f));
  int timerFires = 0;
  SPlayer::timer().SetTimer(
      0.5f, [&] { ++timerFires; }, "t", 0);
  // Pausing holds back only the tween: the timer fires after its 0.5 seconds. Once resumed, half a
  // second of a 10-second tween to 10 gives 0.5, so the paused time is not caught up.
  SPlayer::AddPauseGame();
  Step(0.5f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(timerFires, 1);
  SPlayer::CostPauseGame();
  Step(0.5f);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  Step(0.0f);  // a zero frame moves nothing
  EXPECT_NEAR(value, 0.5f, 1e-4);
}

TEST_F(SPlayerTest, LongFrameGivesOneSecondTickPerFrame) {
  player.CheckInit();
  int ticks = 0;
  SPlayer::listener().OnSecondTick(&key, [&] { ++ticks; });
  std::vector<int> perFrame;
  // The long frame gives one tick, not two. The second one comes with the next short frame, and
  // the third frame adds none.
  for (float dt : {2.5f, 0.01f, 0.01f}) {
    Step(dt);
    perFrame.push_back(ticks);
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 2, 2}));
}

TEST_F(SPlayerTest, RunningChangeIsEmittedOnlyWhenTheStateChanges) {
  int changes = 0;
  SPlayer::listener().OnRunningChange(&key, [&] { ++changes; });
  // The pause count goes 1, 2, 1, 0. Only the first and last steps change the running state, which
  // gives two events from four calls.
  SPlayer::AddPauseGame();
  SPlayer::AddPauseGame();
  SPlayer::CostPauseGame();
  EXPECT_FALSE(SPlayer::isRunning());
  EXPECT_EQ(changes, 1);
  SPlayer::CostPauseGame();
  EXPECT_TRUE(SPlayer::isRunning());
  EXPECT_EQ(changes, 2);
  SPlayer::isPauseGameOtherTag(true);
  SPlayer::isRunning(false);  // already not running: no event
  EXPECT_EQ(changes, 3);
  // Clearing the tag does not resume the game, because isRunning(false) above holds it stopped on
  // its own until isRunning(true).
  SPlayer::isPauseGameOtherTag(false);
  EXPECT_FALSE(SPlayer::isRunning());
  SPlayer::isRunning(true);
  EXPECT_EQ(changes, 4);
  SPlayer::CostPauseGame();  // the counter is not clamped: -1 still runs
  EXPECT_TRUE(SPlayer::isRunning());
  EXPECT_EQ(changes, 4);
}

TEST_F(SPlayerTest, AddUpdateNeverRegistersTwice) {
  player.CheckInit();
  SPlayer::AddUpdate(&CountedUpdate);
  // The same function pointer makes an equal callback, so it is stored once. A single RemoveUpdate
  // is then enough to stop the calls.
  SPlayer::AddUpdate(&CountedUpdate);
  SPlayer::AddUpdate(SPlayer::UpdateCallback{});  // empty: ignored
  Step();
  EXPECT_EQ(Count("update"), 1u);
  SPlayer::RemoveUpdate(&CountedUpdate);
  Step();
  EXPECT_EQ(Count("update"), 1u);
}

TEST_F(SPlayerTest, UpdateCallbackMayRemoveItselfDuringTheFrame) {
  player.CheckInit();
  int calls = 0;
  // A callback is recognised by its target, here the address of `calls`. That is why one with an
  // empty body and the same target removes the running callback. The second step shows that the
  // removal during the frame took effect.
  const SPlayer::UpdateCallback self(&calls, [&calls] {
    ++calls;
    SPlayer::RemoveUpdate(SPlayer::UpdateCallback(&calls, [] {}));
  });
  SPlayer::AddUpdate(self);
  Step();
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(SPlayerTest, GameInitFinishListenerRegisteredLateRunsAtOnce) {
  int early = 0, late = 0;
  SPlayer::listener().OnGameInitFinish(&key, [&] { ++early; });
  EXPECT_EQ(early, 0);
  player.OnGameInitFinish();
  EXPECT_EQ(early, 1);
  // The event has already happened, so the listener is called straight away and not stored. A
  // second finish event reaches only the early one.
  SPlayer::listener().OnGameInitFinish(&key, [&] { ++late; });
  EXPECT_EQ(late, 1);
  player.OnGameInitFinish();  // the late one was not registered
  EXPECT_EQ(early, 2);
  EXPECT_EQ(late, 1);
}

TEST_F(SPlayerTest, EmptyPresenterListStillEmitsTicksAndNewDay) {
  // With network time off the first time arrives through ResponseServerTime below, so the test
  // decides when the new day falls.
  SPlayer::useNetworkTime(false);
  engine::LogCapture logs;
  player.CheckInit();
  EXPECT_TRUE(SPlayer::presenters().empty());
  int ticks = 0, newDays = 0;
  SPlayer::listener().OnSecondTick(&key, [&] { ++ticks; });
  SPlayer::listener().OnNewDay(&key, [&] { ++newDays; });
  // The second tick does not need a known time: it is emitted before any server time has been
  // given.
  Step(1.0f);
  const int64_t now = bktest::kFixtureStartMillis / 1000;
  player.ResponseServerTime(now);  // first start: the first time is a new day
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(SPlayer::curTime(), now);
  EXPECT_TRUE(logs.Contains("Player:on new day:" + std::to_string(now)));
}

// Each return to the foreground is followed by a later server time, and the difference from the
// last accepted time is the offline time. The gaps are 10, 11 and 16777217 seconds; 10 is on the
// limit and gives no call.
TEST_F(SPlayerTest, OfflineTickNeedsMoreThanTenSeconds) {
  SPlayer::useNetworkTime(false);
  SPlayer::AddPresenter(std::make_unique<RecordingPresenter>());
  player.CheckInit();
  const int64_t t0 = bktest::kFixtureStartMillis / 1000;
  player.ResponseServerTime(t0);  // first start: no offline time
  SDateManager::instance().EnterForeground();
  player.ResponseServerTime(t0 + 10);
  SDateManager::instance().EnterForeground();
  player.ResponseServerTime(t0 + 21);
  // Past 2^24 seconds a float offline time would round to an even number.
  SDateManager::instance().EnterForeground();
  player.ResponseServerTime(t0 + 21 + 16777217);
  // The filter also names 0 and 10, so a call with either value would appear in the result and
  // fail the comparison.
  EXPECT_EQ(Only({"p.Offline:0", "p.Offline:10", "p.Offline:11", "p.Offline:16777217"}),
            (std::vector<std::string>{"p.Offline:11", "p.Offline:16777217"}));
}

TEST_F(SPlayerTest, RequestServerTimeWithoutNetworkTimeDoesNothing) {
  SPlayer::useNetworkTime(false);
  player.CheckInit();
  // The request returns without contacting the calendar's source, so the time stays 0 and is not
  // reported as valid.
  player.RequestServerTime();
  EXPECT_EQ(SPlayer::curTime(), 0);
  EXPECT_FALSE(SPlayer::isTimeOk());
}

TEST_F(SPlayerTest, PresentersLoadSortedAndBrokenOnesAreLoggedAndSkipped) {
  // The low priority is registered first, so the order checked below can only come from sorting.
  // The failing class in between must not stop the one after it.
  PresenterRegistry::Register<LowPresenter>();
  PresenterRegistry::Register<BrokenPresenter>();
  PresenterRegistry::Register<HighPresenter>();
  PresenterRegistry::Register<HighPresenter>();  // a class registers once
  engine::LogCapture logs;
  player.CheckInit();

  ASSERT_EQ(SPlayer::presenters().size(), 2u);
  EXPECT_TRUE(SPlayer::HasPresenter(typeid(HighPresenter)));
  EXPECT_FALSE(SPlayer::HasPresenter(typeid(BrokenPresenter)));
  EXPECT_TRUE(logs.Contains("BrokenPresenter"));
  EXPECT_TRUE(logs.Contains("cannot build"));
  // Three complete passes in priority order.
  EXPECT_EQ(Only({"high.OnAwake", "low.OnAwake", "high.OnInit", "low.OnInit", "high.OnEnter", "low.OnEnter"}),
            (std::vector<std::string>{"high.OnAwake", "low.OnAwake", "high.OnInit", "low.OnInit", "high.OnEnter",
                                      "low.OnEnter"}));
  // The list itself is sorted too, with the highest priority at index 0. Asking for the class that
  // failed to build gives nullptr.
  EXPECT_EQ(SPlayer::GetPresenter<HighPresenter>(), SPlayer::presenters()[0].get());
  EXPECT_EQ(SPlayer::GetPresenter<BrokenPresenter>(), nullptr);
}

TEST_F(SPlayerTest, RemoveAllListenerClearsPresenterListenersToo) {
  auto* presenter = SPlayer::AddPresenter(std::make_unique<ListeningPresenter>());
  int calls = 0;
  presenter->listener.Add(&key, Ev::OnUpdate, [&] { ++calls; });
  SPlayer::listener().OnUpdate(&key, [&] { ++calls; });
  // One call with the key has to reach both the player's dispatcher and the one inside the
  // presenter. Each is then fired directly, so a listener left in either would raise the count.
  SPlayer::RemoveAllListener(&key);
  presenter->listener.EmitEvent(Ev::OnUpdate);
  SPlayer::listener().EmitEvent(Ev::OnUpdate);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Master
