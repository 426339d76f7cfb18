// One dialog ("测试页" of TestDialo) opened over the modal layer and fully closed: the show
// animation, the close and the hide animation stepped to the end on a headless Runtime.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "core/SPlayer.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "ui/TestDialo.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// 0.4 s of show animation and 0.2 s of hide animation, with a frame to spare each.
constexpr int kShowFrames = 25;
constexpr int kHideFrames = 13;

struct DialogWorld {
  DialogWorld() : dataDir(std::filesystem::temp_directory_path() / ("bk-bench-dialog-" + std::to_string(::getpid()))) {
    engine::Debug::SetConsoleEnabled(false);
    Master::SystemState::Reset();
    std::filesystem::create_directories(dataDir);
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir,
                               .assetsDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets",
                               .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    Master::Util::IsLog(false);
    Master::SPlayer::useNetworkTime(false);
    Master::SPlayer::instance().CheckInit();
    runtime->Step(kFrameSeconds);
  }
  ~DialogWorld() {
    runtime.reset();
    Master::Util::IsLog(true);
    engine::Debug::SetConsoleEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Opens the dialog and closes it, each animation to its end; false if it did not end disposed.
  bool OpenAndClose() {
    auto dialog = Master::TestDialo::OpenDialog();
    for (int i = 0; i < kShowFrames; ++i) runtime->Step(kFrameSeconds);
    const bool shown = dialog->touchable();
    dialog->Close();
    for (int i = 0; i < kHideFrames; ++i) runtime->Step(kFrameSeconds);
    return shown && dialog->isDisposed();
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Runtime> runtime;
};

void BM_Dialog_OpenClose(benchmark::State& state) {
  DialogWorld world;
  if (!world.OpenAndClose()) {  // the package is loaded and everything warm from here on
    state.SkipWithError("the dialog did not open and close");
    return;
  }
  bench::AllocScope allocs;
  for (auto _ : state) {
    if (!world.OpenAndClose()) {
      state.SkipWithError("the dialog did not open and close");
      break;
    }
  }
  allocs.Report(state);
  state.counters["frames"] = kShowFrames + kHideFrames;
}
BENCHMARK(BM_Dialog_OpenClose)->Unit(benchmark::kMicrosecond);

}  // namespace
