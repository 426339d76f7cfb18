#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/GameObject.h"
#include "sdk/utils/Loom.h"
#include "support/RuntimeFixture.h"

namespace {

using sdk::utils::Loom;

class LoomTest : public bktest::RuntimeFixture {
 protected:
  std::vector<std::string> ran;
  std::function<void()> Mark(std::string name) {
    return [this, name] { ran.push_back(name); };
  }
};

TEST_F(LoomTest, CurrentCreatesOnePersistentObject) {
  Loom* loom = Loom::Current();
  ASSERT_NE(loom, nullptr);
  EXPECT_EQ(Loom::Current(), loom);
  engine::GameObject* object = engine::GameObject::Find("Loom");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<Loom>(), loom);
  EXPECT_EQ(object->sceneHandle(), -1);
}

TEST_F(LoomTest, ImmediateActionsRunNextFrameInOrder) {
  Loom::Current()->QueueOnMainThread(Mark("a"));
  Loom::Current()->QueueOnMainThread(Mark("b"), 0);
  EXPECT_TRUE(ran.empty());
  Step(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  Step(0.1f);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(LoomTest, ActionQueuedByAnActionRunsOneFrameLater) {
  Loom::Current()->QueueOnMainThread([this] {
    ran.push_back("outer");
    Loom::Current()->QueueOnMainThread(Mark("inner"));
  });
  Step(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
  Step(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(LoomTest, DelayedActionRunsOnTheFirstFrameAtItsTime) {
  // Either order of queuing: the earlier action must not wait for the later one.
  for (const bool earlierFirst : {true, false}) {
    ran.clear();
    Step(0.1f);
    if (earlierFirst) Loom::Current()->QueueOnMainThread(Mark("late"), 0.5f);
    Loom::Current()->QueueOnMainThread(Mark("later"), 0.9f);
    if (!earlierFirst) Loom::Current()->QueueOnMainThread(Mark("late"), 0.5f);
    for (int i = 0; i < 4; ++i) Step(0.1f);  // 0.4 s after queuing
    EXPECT_TRUE(ran.empty());
    Step(0.1f);  // 0.5 s
    EXPECT_EQ(ran, (std::vector<std::string>{"late"})) << "earlier first: " << earlierFirst;
    for (int i = 0; i < 5; ++i) Step(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"late", "later"})) << "earlier first: " << earlierFirst;
  }
}

TEST_F(LoomTest, ActionsPostedFromOtherThreadsRunOnTheNextFrame) {
  Loom* loom = Loom::Current();
  Step(0.1f);  // a frame with nothing pending
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([this, loom, t] { loom->QueueOnMainThread(Mark("t" + std::to_string(t))); });
  }
  for (auto& poster : posters) poster.join();
  EXPECT_TRUE(ran.empty());
  Step(0.1f);
  EXPECT_EQ(ran.size(), 4u);
  loom->QueueOnMainThread(Mark("again"));  // the list was emptied once; it must be seen again
  Step(0.1f);
  EXPECT_EQ(ran.size(), 5u);
}

void WaitUntilIdle() {
  while (Loom::runningThreads() != 0) std::this_thread::yield();
}

TEST_F(LoomTest, RunAsyncCountsRunningActionsAndSwallowsErrors) {
  // An escaping error would terminate the process.
  Loom::RunAsync([] { throw std::runtime_error("background failure"); });
  WaitUntilIdle();

  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<int> started{0};
  for (int i = 0; i < Loom::MaxThreads; ++i) {
    Loom::RunAsync([gate, &started] {
      ++started;
      gate.wait();
    });
  }
  EXPECT_EQ(Loom::runningThreads(), Loom::MaxThreads);
  release.set_value();
  WaitUntilIdle();
  EXPECT_EQ(started.load(), Loom::MaxThreads);
}

}  // namespace
