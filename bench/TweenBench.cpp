// One Update step of many running float tweens (on plain memory, and through a getter and a
// setter): ours against tweeny stepping the same count, and against the floor, a hand-written
// loop that advances a clock and lerps into memory.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>
#include <cstdint>

#include <vector>

#include "AllocCounter.h"
#include "platform/tweening/TweenManager.h"

namespace {

// Long enough that no tween finishes during a benchmark run.
constexpr float kDurationSeconds = 1.0e6f;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Steady state of `count` running float tweens made by `make(value)`.
template <class Make>
void RunTweens(benchmark::State& state, Make make) {
  const int count = static_cast<int>(state.range(0));
  tweening::TweenManager manager;
  manager.SetCapacity(count, 0);
  std::vector<float> values(static_cast<size_t>(count), 0.0f);
  for (float& v : values) make(manager, v);
  manager.Update(kFrameSeconds);  // starts them all: steady state from here

  bench::AllocScope allocs;
  for (auto _ : state) {
    manager.Update(kFrameSeconds);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  allocs.Report(state);
  state.counters["tweens"] = static_cast<double>(manager.TweenCount());
}

// Tweens on plain memory, the fast path.
void BM_Tween_Update(benchmark::State& state) {
  RunTweens(state, [](tweening::TweenManager& manager, float& v) { manager.ToFloat(&v, 1.0f, kDurationSeconds); });
}
BENCHMARK(BM_Tween_Update)->Arg(10000);

// Tweens through a getter and a setter.
void BM_Tween_Update_Setter(benchmark::State& state) {
  RunTweens(state, [](tweening::TweenManager& manager, float& v) {
    manager.ToFloat([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, kDurationSeconds);
  });
}
BENCHMARK(BM_Tween_Update_Setter)->Arg(10000);

void BM_Tweeny_Update(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto durationMs = static_cast<uint32_t>(kDurationSeconds * 1000.0f);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) tweens.push_back(tweeny::from(0.0f).to(1.0f).during(durationMs));
  std::vector<float> values(static_cast<size_t>(count), 0.0f);
  const auto stepMs = static_cast<int32_t>(kFrameSeconds * 1000.0f);

  bench::AllocScope allocs;
  for (auto _ : state) {
    for (size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(stepMs);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  allocs.Report(state);
}
BENCHMARK(BM_Tweeny_Update)->Arg(10000);

// What any tween step must do at least: advance its clock, lerp, store through a pointer.
void BM_Lerp_Floor(benchmark::State& state) {
  struct Lerp {
    float* target;
    float from;
    float to;
    float duration;
    double elapsed;
  };
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<float> values(count, 0.0f);
  std::vector<Lerp> lerps(count);
  for (size_t i = 0; i < count; ++i) lerps[i] = {&values[i], 0.0f, 1.0f, kDurationSeconds, 0.0};

  bench::AllocScope allocs;
  for (auto _ : state) {
    for (Lerp& l : lerps) {
      l.elapsed += kFrameSeconds;
      const float ratio = static_cast<float>(l.elapsed) / l.duration;
      *l.target = l.from + (l.to - l.from) * ratio;
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  allocs.Report(state);
}
BENCHMARK(BM_Lerp_Floor)->Arg(10000);

}  // namespace
