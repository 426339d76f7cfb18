// One step of many running timers; steady state must allocate nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "core/base/STimer.h"

namespace {

void BM_Timer_Update(benchmark::State& state) {
  Master::STimer timer;
  int64_t fires = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    // Mixed intervals so some timers fire every few steps; half are named.
    const float interval = 0.05f + 0.01f * static_cast<float>(i % 50);
    if (i % 2 == 0) timer.SetTimer(interval, [&fires] { ++fires; }, "timer" + std::to_string(i), 0);
    else timer.SetTimer(interval, [&fires] { ++fires; }, std::nullopt, 0);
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

}  // namespace
