// Counts heap allocations: calls of the replaced global operator new, and of SQLite's
// allocator (malloc and realloc, through its memory hooks).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Total allocations counted since the process started.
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
