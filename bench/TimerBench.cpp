// Timer steps: many running timers firing often, and many long timers of which
// none is due (against a binary heap of due times doing the same frame).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "AllocCounter.h"
#include "core/base/STimer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames per idle run: 500 frames stay below the shortest idle interval (10 s).
constexpr int64_t kIdleFrames = 500;

void BM_Timer_Update(benchmark::State& state) {
  Master::STimer timer;
  int64_t fires = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    // Mixed intervals so some timers fire every few steps; half are named.
    const float interval = 0.05f + 0.01f * static_cast<float>(i % 50);
    if (i % 2 == 0)
      timer.SetTimer(
          interval, [&fires] { ++fires; }, "timer" + std::to_string(i), 0);
    else
      timer.SetTimer(
          interval, [&fires] { ++fires; }, std::nullopt, 0);
  }
  timer.Update(0.016f);  // warm-up
  bench::AllocScope allocs;
  for (auto _ : state) {
    timer.Update(0.016f);
    benchmark::DoNotOptimize(fires);
  }
  allocs.Report(state);
}
BENCHMARK(BM_Timer_Update)->Arg(10000);

// Interval of idle timer i: 10 to 59 s, spread over the set.
float IdleInterval(int64_t i) { return 10.0f + static_cast<float>(i % 50) + 0.001f * static_cast<float>(i % 997); }

void BM_Timer_Idle(benchmark::State& state) {
  Master::STimer timer;
  int64_t fires = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    if (i % 2 == 0)
      timer.SetTimer(
          IdleInterval(i), [&fires] { ++fires; }, "idle" + std::to_string(i), 0);
    else
      timer.SetTimer(
          IdleInterval(i), [&fires] { ++fires; }, std::nullopt, 0);
  }
  bench::AllocScope allocs;
  for (auto _ : state) {
    timer.Update(kFrame);
    benchmark::DoNotOptimize(fires);
  }
  allocs.Report(state);
  if (fires != 0) state.SkipWithError("an idle timer fired");
}
BENCHMARK(BM_Timer_Idle)->Arg(100000)->Iterations(kIdleFrames);

// The floor: due times in a std::priority_queue, one frame = advance the clock
// and fire what is due.
void BM_Timer_Idle_PriorityQueue(benchmark::State& state) {
  using Due = std::pair<double, int64_t>;
  std::priority_queue<Due, std::vector<Due>, std::greater<>> queue;
  std::vector<std::function<void()>> callbacks;
  int64_t fires = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    callbacks.emplace_back([&fires] { ++fires; });
    queue.emplace(IdleInterval(i), i);
  }
  double now = 0;
  bench::AllocScope allocs;
  for (auto _ : state) {
    now += kFrame;
    while (!queue.empty() && queue.top().first <= now) {
      const Due due = queue.top();
      queue.pop();
      callbacks[static_cast<size_t>(due.second)]();
      queue.emplace(now + IdleInterval(due.second), due.second);
    }
    benchmark::DoNotOptimize(fires);
  }
  allocs.Report(state);
  if (fires != 0) state.SkipWithError("an idle timer fired");
}
BENCHMARK(BM_Timer_Idle_PriorityQueue)->Arg(100000)->Iterations(kIdleFrames);

// Creating N named timers (10-59 s) in a new timer, per timer (the timer's
// own creation and teardown included).
void BM_Timer_SetKeyed(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) names.push_back("keyed" + std::to_string(i));
  int64_t fires = 0;
  for (auto _ : state) {
    Master::STimer timer;
    for (size_t i = 0; i < count; ++i) {
      timer.SetTimer(
          IdleInterval(static_cast<int64_t>(i)), [&fires] { ++fires; }, names[i], 0);
    }
    benchmark::DoNotOptimize(timer.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Timer_SetKeyed)->Arg(10)->Arg(100000);

}  // namespace
