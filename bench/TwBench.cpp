// One manual-clock frame of the framework's tween actions running on toolkit objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "platform/uitk/GObject.h"
#include "ui/tw.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kLongSeconds = 1.0e6f;  // nothing finishes during a run

void BM_TW_RunTweenX(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Master::tw::ClearAllTween();
  Master::tw::Manager().SetCapacity(count + 16, 16);
  std::vector<std::shared_ptr<uitk::GObject>> objects;
  objects.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    objects.push_back(uitk::GObject::Create<uitk::GObject>());
    // Moves, scales and fades in turn: the three common kinds of UI action.
    Master::TWActionPtr action;
    switch (i % 3) {
      case 0: action = Master::tw::MoveTo(kLongSeconds, 100.0f, 200.0f); break;
      case 1: action = Master::tw::ScaleTo(kLongSeconds, 2.0f); break;
      default: action = Master::tw::AlphaTo(kLongSeconds, 0.0f); break;
    }
    Master::tw::RunTweenX(objects.back().get(), action);
  }
  Master::tw::UpdateTweenX(kFrameSeconds);  // starts them all

  bench::AllocScope allocs;
  for (auto _ : state) {
    Master::tw::UpdateTweenX(kFrameSeconds);
    benchmark::ClobberMemory();
  }
  allocs.Report(state);
  state.counters["actions"] = static_cast<double>(Master::tw::allTweenListX().size());
  state.SetComplexityN(count);
  Master::tw::ClearAllTween();
}
BENCHMARK(BM_TW_RunTweenX)->Arg(300)->Arg(3000)->Complexity(benchmark::oN);

}  // namespace
