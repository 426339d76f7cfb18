// Counts heap allocations made through the replaced global operator new.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Total operator-new calls since the process started.
uint64_t AllocationCount();

// Reports the allocations per iteration made between construction and Report().
class AllocScope {
 public:
  AllocScope() : start_(AllocationCount()) {}
  void Report(benchmark::State& state) const {
    const double made = static_cast<double>(AllocationCount() - start_);
    state.counters["allocs"] = benchmark::Counter(made / static_cast<double>(state.iterations()));
  }

 private:
  uint64_t start_;
};

}  // namespace bench
