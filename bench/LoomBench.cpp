// One frame of the main-thread queue: a few actions queued for the next frame
// and a few delayed ones coming due; steady state must allocate nothing. And
// the frame that finds nothing queued, which every game frame pays.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "sdk/utils/Loom.h"

namespace {

void BM_Loom_Update(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-loom-bench-" + std::to_string(::getpid()));
  int64_t ran = 0;
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    sdk::utils::Loom* loom = sdk::utils::Loom::Current();
    constexpr float kDelta = 1.0f / 60.0f;
    // The way callbacks post: small closures, some for the next frame, some a few frames later.
    const auto frame = [&] {
      for (int i = 0; i < 3; ++i) loom->QueueOnMainThread([&ran] { ++ran; });
      loom->QueueOnMainThread([&ran] { ran += 2; }, 0.05f);
      loom->QueueOnMainThread([&ran] { ran += 3; }, 0.1f);
      runtime.Step(kDelta);
    };
    for (int i = 0; i < 120; ++i) frame();  // the lists reached their size

    bench::AllocScope allocs;
    for (auto _ : state) {
      frame();
      benchmark::DoNotOptimize(ran);
    }
    allocs.Report(state);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Loom_Update);

void BM_Loom_UpdateEmpty(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-loom-bench-" + std::to_string(::getpid()));
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    sdk::utils::Loom* loom = sdk::utils::Loom::Current();
    int64_t ran = 0;
    // Both lists have held work before, as in a running game.
    loom->QueueOnMainThread([&ran] { ++ran; });
    loom->QueueOnMainThread([&ran] { ++ran; }, 0.01f);
    for (int i = 0; i < 10; ++i) runtime.Step(1.0f / 60.0f);
    if (ran != 2) state.SkipWithError("queued actions did not run");

    bench::AllocScope allocs;
    for (auto _ : state) {
      loom->Update();
      benchmark::ClobberMemory();
    }
    allocs.Report(state);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Loom_UpdateEmpty);

}  // namespace
