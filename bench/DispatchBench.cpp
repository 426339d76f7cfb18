// One emit to N callbacks: the framework's owner-keyed lists against
// boost::signals2 and a plain vector of std::function.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <functional>
#include <vector>

#include "AllocCounter.h"
#include "core/base/SEventDispatch.h"

namespace {

enum class BenchEvent { Tick = 0 };

void BM_Dispatch_SLockList(benchmark::State& state) {
  Master::SEventDispatch<BenchEvent> dispatch;
  int64_t sum = 0;
  // Sized once and never grown, so each element's address stays valid and distinct as an owner
  // key.
  std::vector<int> owners(static_cast<size_t>(state.range(0)));
  // Registration comes before AllocScope, so only what the emits allocate is counted.
  for (int& owner : owners) dispatch.Add(&owner, BenchEvent::Tick, [&sum] { ++sum; });
  bench::AllocScope allocs;
  for (auto _ : state) {
    // One iteration runs all N callbacks, so its time is for the whole round and not per callback.
    dispatch.EmitEvent(BenchEvent::Tick);
    benchmark::DoNotOptimize(sum);
  }
  allocs.Report(state);
}
BENCHMARK(BM_Dispatch_SLockList)->Arg(10)->Arg(100000);

void BM_Dispatch_Signals2(benchmark::State& state) {
  boost::signals2::signal<void()> signal;
  int64_t sum = 0;
  // Dropping the returned connection does not disconnect the slot; it lives as long as the signal.
  for (int64_t i = 0; i < state.range(0); ++i) signal.connect([&sum] { ++sum; });
  bench::AllocScope allocs;
  for (auto _ : state) {
    signal();
    benchmark::DoNotOptimize(sum);
  }
  allocs.Report(state);
}
BENCHMARK(BM_Dispatch_Signals2)->Arg(10);

// A bare loop with no owner keys and no way to disconnect, which shows the cost of the calls
// alone.
void BM_Dispatch_StdFunctionVector(benchmark::State& state) {
  std::vector<std::function<void()>> callbacks;
  int64_t sum = 0;
  for (int64_t i = 0; i < state.range(0); ++i) callbacks.emplace_back([&sum] { ++sum; });
  bench::AllocScope allocs;
  for (auto _ : state) {
    for (const auto& cb : callbacks) cb();
    benchmark::DoNotOptimize(sum);
  }
  allocs.Report(state);
}
BENCHMARK(BM_Dispatch_StdFunctionVector)->Arg(10)->Arg(100000);

}  // namespace
