// Cost of one engine frame: behaviours with an Update hook and a few waiting routines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Runtime.h"

namespace {

// Measures Runtime::Step over 100 objects with Update and LateUpdate hooks, some of which also run
// endless coroutines. Hooks and resumed routines add to one counter in the benchmark, through a
// pointer that must be set right after AddComponent, before a step runs them. The counter is
// declared outside the runtime's block and so outlives them.
struct Ticker : engine::MonoBehaviour {
  int64_t* ticks = nullptr;
  void Update() override { ++*ticks; }
  void LateUpdate() override { ++*ticks; }
};

// Resumes every frame, and now and then after a scaled wait.
struct Waiter : engine::MonoBehaviour {
  int64_t* ticks = nullptr;
  void Start() override {
    StartCoroutine(EveryFrame());
    StartCoroutine(Timed());
  }
  engine::Routine EveryFrame() {
    for (;;) {
      ++*ticks;
      // Hands control back to the engine; without it this loop would never return.
      co_await engine::NextFrame{};
    }
  }
  engine::Routine Timed() {
    for (;;) {
      ++*ticks;
      // At 1/60 s a step this resumes about every 15 steps.
      co_await engine::WaitForSeconds{0.25f};
    }
  }
};

void BM_Runtime_Step(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-runtime-bench-" + std::to_string(::getpid()));
  int64_t ticks = 0;
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    for (int i = 0; i < 100; ++i) {
      auto* object = engine::GameObject::Create("ticker" + std::to_string(i));
      object->AddComponent<Ticker>()->ticks = &ticks;
      // Objects 0, 20, 40, 60 and 80 get a Waiter, which makes ten routines in all.
      if (i % 20 == 0) object->AddComponent<Waiter>()->ticks = &ticks;
    }
    constexpr float kDelta = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) runtime.Step(kDelta);  // Start ran, buffers reached their size

    bench::AllocScope allocs;
    for (auto _ : state) {
      runtime.Step(kDelta);
      benchmark::DoNotOptimize(ticks);
    }
    allocs.Report(state);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Runtime_Step);

}  // namespace
