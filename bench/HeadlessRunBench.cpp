// Speed of the headless game run: the bot plays N minutes of game time on a new data folder
// (start-up, scene loads after each fall and the continue included). `speed` is game seconds
// per second of real time, the figure the summary's last line shows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "app/GameRun.h"
#include "core/base/SystemState.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

void BM_HeadlessRun(benchmark::State& state) {
  const double seconds = static_cast<double>(state.range(0)) * 60;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("bk-headless-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
    std::filesystem::remove_all(dir);
    Master::SystemState::Reset();
    state.ResumeTiming();
    std::ostream silent(nullptr);
    const app::GameRunSummary summary =
        app::RunGame({.dataDir = dir, .assetsDir = kAssets, .seconds = seconds, .seed = 7}, silent, silent);
    benchmark::DoNotOptimize(summary.kills);
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["speed"] =
      benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessRun)->Arg(2)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
