// One frame of a logged-in game between two polls of the web recharge check: the poll timer
// steps, nothing is sent, nothing is allocated.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "account/BackendAddress.h"
#include "account/LoginNetManager.h"
#include "core/SPlayer.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "payments/WebPayManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct LoggedInWorld {
  LoggedInWorld() : dataDir(std::filesystem::temp_directory_path() / ("bk-bench-pay-" + std::to_string(::getpid()))) {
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
    // A closed loopback port: the frames measured never reach a poll.
    account::BackendAddress::Configure("http://127.0.0.1:9");
    account::LoginNetManager::Instance().loginId("1");
    payments::WebPayManager::Instance().StartCheckWebRecharge(false);
    runtime->Step(kFrame);
  }
  ~LoggedInWorld() {
    runtime.reset();
    Master::Util::IsLog(true);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Runtime> runtime;
};

void BM_Pay_IdleFrame(benchmark::State& state) {
  LoggedInWorld world;
  Master::STimer& timer = Master::SPlayer::timer();
  for (int i = 0; i < 120; ++i) world.runtime->Step(kFrame);  // warm-up
  timer.ReClock(payments::WebPayManager::kTimerName);
  int frames = 0;
  bench::AllocScope allocs;
  for (auto _ : state) {
    world.runtime->Step(kFrame);
    // Restart the 5-second interval long before it is due, outside the measurement.
    if (++frames == 200) {
      state.PauseTiming();
      timer.ReClock(payments::WebPayManager::kTimerName);
      frames = 0;
      state.ResumeTiming();
    }
  }
  allocs.Report(state);
  if (payments::WebPayManager::Instance().inFlight() != 0) state.SkipWithError("a poll ran during the measurement");
}
BENCHMARK(BM_Pay_IdleFrame);

}  // namespace
