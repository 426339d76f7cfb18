// One frame step of the player with a typical load: timers, listeners on the
// update and second-tick events, and dirty saved options that are not yet due.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "core/SDataManager.h"
#include "core/SDataOption.h"
#include "core/SPlayer.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace {

struct BenchSave {
  int level = 0;
  std::string name = "keep";
};
void to_json(nlohmann::json& j, const BenchSave& s) { j = nlohmann::json{{"level", s.level}, {"name", s.name}}; }
void from_json(const nlohmann::json& j, BenchSave& s) {
  s.level = j.value("level", 0);
  s.name = j.value("name", std::string());
}

// A Runtime with a started player; the system state ends with the Runtime, so each
// entry of google-benchmark into the function builds its own.
struct FrameStepWorld {
  FrameStepWorld()
      : dataDir(std::filesystem::temp_directory_path() / ("bk-bench-frame-" + std::to_string(::getpid()))) {
    engine::Debug::SetConsoleEnabled(false);
    Master::SystemState::Reset();
    std::filesystem::create_directories(dataDir);
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir,
                               .assetsDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets",
                               .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    Master::Util::IsLog(false);
    // No time source: the calendar's clock stays unset, so it writes nothing.
    Master::SPlayer::useNetworkTime(false);
    Master::SPlayer::instance().CheckInit();

    for (int i = 0; i < 100; ++i) {
      const float interval = 0.1f + 0.05f * static_cast<float>(i % 20);
      Master::SPlayer::timer().SetTimer(
          interval, [this] { ++fires; }, "bench" + std::to_string(i), 0);
    }
    owners.resize(100);
    for (int& owner : owners) {
      Master::SPlayer::listener().OnUpdate(&owner, [this] { ++fires; });
      Master::SPlayer::listener().OnSecondTick(&owner, [this] { ++fires; });
    }
    for (int i = 0; i < 10; ++i) {
      auto* option = Master::SDataManager::instance().AddOption<BenchSave>("bench_option_" + std::to_string(i));
      option->saveInterval = 1e9f;  // dirty but never due during the run
      option->SetDirty(false);
    }
    runtime->Step(1.0f / 60.0f);  // sets the frame delta the player reads
  }
  ~FrameStepWorld() {
    runtime.reset();  // ends the player and the rest of the system state
    Master::Util::IsLog(true);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Runtime> runtime;
  std::vector<int> owners;
  int64_t fires = 0;
};

void BM_FrameStep(benchmark::State& state) {
  FrameStepWorld world;
  Master::SPlayer& player = Master::SPlayer::instance();
  for (int i = 0; i < 120; ++i) player.Update();  // warm-up: snapshots, second ticks
  bench::AllocScope allocs;
  for (auto _ : state) {
    player.Update();
    benchmark::DoNotOptimize(world.fires);
  }
  allocs.Report(state);
}
BENCHMARK(BM_FrameStep);

}  // namespace
