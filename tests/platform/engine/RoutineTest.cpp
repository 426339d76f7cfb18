#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Routine;

struct Host : MonoBehaviour {};

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
  bool* freed;
  ~FrameGuard() { *freed = true; }
};

class RoutineTest : public EngineTest {
 public:
  ~RoutineTest() override { runtime_.reset(); }
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> events;

  // Unscaled seconds at which each event was noted.
  void Note(const std::string& what) {
    events.push_back(what + "@" + std::to_string(static_cast<int>(engine::Time::unscaledTime() * 10 + 0.5f)));
  }
};

TEST_F(RoutineTest, WaitsFollowScaledAndRealTime) {
  engine::Time::timeScale(0.5f);
  host->StartCoroutine([](RoutineTest* t) -> Routine {
    co_await engine::WaitForSeconds{1.0f};  // 2 s unscaled at half speed
    t->Note("scaled");
  }(this));
  host->StartCoroutine([](RoutineTest* t) -> Routine {
    co_await engine::WaitForSecondsRealtime{1.0f};
    t->Note("realtime");
  }(this));
  runtime().RunFor(3.0f, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"realtime@10", "scaled@20"}));
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
  host->StartCoroutine([](RoutineTest* t) -> Routine {
    t->Note("begin");
    co_await engine::WaitForSeconds{0};
    t->Note("zero-wait");
    co_await engine::NextFrame{};
    t->Note("next");
  }(this));
  EXPECT_EQ(events, (std::vector<std::string>{"begin@0"}));
  runtime().Step(0.1f);
  runtime().Step(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"begin@0", "zero-wait@1", "next@2"}));
}

TEST_F(RoutineTest, NestedRoutinesAndRoutinesStartingRoutines) {
  auto child = [](RoutineTest* t, std::string name) -> Routine {
    co_await engine::NextFrame{};
    t->Note(name);
  };
  host->StartCoroutine([](RoutineTest* t, auto make) -> Routine {
    co_await make(t, "inner");
    t->Note("after-inner");
    t->host->StartCoroutine(make(t, "spawned"));
    t->Note("after-start");
  }(this, child));
  runtime().RunFor(0.3f, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"inner@1", "after-inner@1", "after-start@1", "spawned@2"}));
}

TEST_F(RoutineTest, StoppingFreesTheFrames) {
  struct Case {
    const char* how;
    void (*stop)(Host*, engine::Coroutine);
  };
  const Case cases[] = {
      {"StopAllCoroutines", [](Host* h, engine::Coroutine) { h->StopAllCoroutines(); }},
      {"StopCoroutine", [](Host* h, engine::Coroutine c) { h->StopCoroutine(c); }},
      {"Destroy owner", [](Host* h, engine::Coroutine) { engine::Destroy(h->gameObject()); }},
      {"deactivate owner", [](Host* h, engine::Coroutine) { h->gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Host* owner = GameObject::Create("owner")->AddComponent<Host>();
    bool outerFreed = false, innerFreed = false;
    int steps = 0;
    auto inner = [](bool* freed, int* counter) -> Routine {
      FrameGuard guard{freed};
      for (;;) {
        ++*counter;
        co_await engine::NextFrame{};
      }
    };
    engine::Coroutine handle = owner->StartCoroutine([](bool* freed, Routine child) -> Routine {
      FrameGuard guard{freed};
      co_await std::move(child);
    }(&outerFreed, inner(&innerFreed, &steps)));
    runtime().Step(0.1f);
    c.stop(owner, handle);
    runtime().Step(0.1f);
    EXPECT_TRUE(outerFreed);
    EXPECT_TRUE(innerFreed);
    const int before = steps;
    runtime().Step(0.1f);
    EXPECT_EQ(steps, before);
  }
  EXPECT_EQ(runtime().routines().activeCount(), 0u);
}

TEST_F(RoutineTest, StopFromInsideItsOwnRoutineEndsItAtTheWait) {
  int after = 0;
  host->StartCoroutine([](Host* h, int* counter) -> Routine {
    h->StopAllCoroutines();
    co_await engine::NextFrame{};
    ++*counter;
  }(host, &after));
  runtime().RunFor(0.3f, 0.1f);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(runtime().routines().activeCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  engine::LogCapture log;
  bool parentContinued = false;
  host->StartCoroutine([](bool* continued) -> Routine {
    co_await []() -> Routine {
      co_await engine::NextFrame{};
      throw std::runtime_error("bad data");
    }();
    *continued = true;
  }(&parentContinued));
  runtime().RunFor(0.3f, 0.1f);
  EXPECT_TRUE(log.Contains("Exception in routine: bad data"));
  EXPECT_FALSE(parentContinued);
  EXPECT_EQ(runtime().routines().activeCount(), 0u);
}

}  // namespace
}  // namespace enginetest
