#include "app/FrameworkRun.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>
#include <string_view>

#include "core/SDateManager.h"
#include "core/SPlayer.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/Runtime.h"
#include "sdk/SdkTest.h"

namespace app {
namespace {

constexpr float kProgressEverySeconds = 10;

// Calendar requests and answers, the player's new-day line and saved-option writes.
bool IsReportedLine(std::string_view text) {
  for (std::string_view mark : {"DateManager", "Player:", "save->"}) {
    if (text.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
    case engine::LogLevel::Info: break;
  }
  return "info";
}

class Reporter {
 public:
  Reporter(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {}

  void Line(float at, std::string_view what) { out_ << fmt::format("[{:8.2f}s] {}\n", at, what); }

  // Prints the captured lines worth reporting and forgets them.
  void Drain(engine::LogCapture& capture, float at, bool everything, FrameworkRunSummary& summary) {
    for (const auto& line : capture.lines()) {
      if (line.text.find("DateManager->requestTime:") != std::string::npos) ++summary.calendarRequests;
      if (line.text.find("DateManager->OnTimeResponse:") != std::string::npos) ++summary.calendarAnswers;
      if (everything || verbose_ || IsReportedLine(line.text) || line.level != engine::LogLevel::Info) {
        Line(at, fmt::format("{}: {}", LevelName(line.level), line.text));
      }
    }
    capture.Clear();
  }

  void Summary(const FrameworkRunSummary& s) {
    out_ << "summary:\n"
         << fmt::format("  frames             {}\n", s.frames)
         << fmt::format("  simulated seconds  {:.2f}\n", s.simulatedSeconds)
         << fmt::format("  second ticks       {}\n", s.secondTicks)
         << fmt::format("  calendar requests  {}\n", s.calendarRequests)
         << fmt::format("  calendar answers   {}\n", s.calendarAnswers)
         << fmt::format("  new days           {}\n", s.newDays)
         << fmt::format("  away at start      {} s{}\n", s.offlineSeconds,
                      s.offlineSeconds < 0 ? " (an earlier run's simulated clock ran ahead of the real one)" : "")
         << fmt::format("  server time        {}\n", s.serverTime)
         << fmt::format("  store flushes      {}\n", s.storeFlushes);
  }

 private:
  std::ostream& out_;
  bool verbose_;
};

}  // namespace

FrameworkRunSummary RunFramework(const FrameworkRunOptions& options, std::ostream& out) {
  engine::Debug::SetConsoleEnabled(options.verbose);
  // The wall clock starts at the real time and then follows simulated time, so a headless
  // run that goes faster than real time still sees its seconds pass.
  auto clock = std::make_shared<engine::ManualClock>(engine::SystemClock().NowUnixMillis(),
                                                     engine::SystemClock().UtcOffsetSeconds());
  engine::LogCapture capture;  // before the Runtime, so problems opening the store are reported
  engine::Runtime runtime(engine::RuntimeOptions{
      .dataDir = options.dataDir, .assetsDir = options.assetsDir, .clock = clock, .seed = options.seed});
  Reporter report(out, options.verbose);
  FrameworkRunSummary summary;
  if (!runtime.prefs().isOpen()) {
    report.Drain(capture, 0, true, summary);
    throw std::runtime_error("cannot keep saved data in " + runtime.dataDir().string());
  }

  report.Line(0, fmt::format("framework run: {:.0f} simulated seconds at {} frames per second, data in {}",
                             options.seconds, options.framesPerSecond, runtime.dataDir().string()));

  // The report lists the framework's own lines, so its log switches are on for this job.
  sdk::SdkTest::NeedLog(true);
  // Presenter classes register here, before CheckInit, with one PresenterRegistry::Register<T>()
  // per class of each subsystem; the framework itself defines none.
  Master::SPlayer& player = Master::SPlayer::instance();
  player.CheckInit();
  player.OnEnterMainScene();
  report.Line(0, "start-up:");
  report.Drain(capture, 0, true, summary);
  report.Line(0, fmt::format("player initialised: {} presenters, persistent object \"SPlayer\", store at {}",
                             Master::SPlayer::presenters().size(), runtime.prefs().file().string()));

  static const int kTickOwner = 0;
  Master::SPlayer::listener().OnSecondTick(&kTickOwner, [&summary] { ++summary.secondTicks; });
  Master::SPlayer::listener().OnNewDay(&kTickOwner, [&summary] { ++summary.newDays; });

  const float dt = 1.0f / static_cast<float>(options.framesPerSecond);
  const auto totalFrames = static_cast<int64_t>(options.seconds * static_cast<float>(options.framesPerSecond));
  float nextProgress = kProgressEverySeconds;
  double clockMillis = 0;
  bool awayMeasured = false;
  for (int64_t frame = 1; frame <= totalFrames; ++frame) {
    clockMillis += static_cast<double>(dt) * 1000.0;
    const auto wholeMillis = static_cast<int64_t>(clockMillis);
    clock->Advance(wholeMillis);
    clockMillis -= static_cast<double>(wholeMillis);
    runtime.Step(dt);
    summary.frames = frame;
    summary.simulatedSeconds = static_cast<float>(frame) * dt;
    summary.storeFlushes = runtime.prefs().flushCount();
    report.Drain(capture, summary.simulatedSeconds, false, summary);
    if (!awayMeasured && summary.calendarAnswers > 0) {
      // The first accepted time measures how long the player was away.
      summary.offlineSeconds = static_cast<int64_t>(Master::SPlayer::offlineTime());
      awayMeasured = true;
    }
    if (runtime.quitRequested() || runtime.restartRequested()) {
      summary.quitRequested = runtime.quitRequested();
      summary.restartRequested = runtime.restartRequested();
      report.Line(summary.simulatedSeconds, summary.restartRequested ? "the framework asked for a restart"
                                                                     : "the framework asked to quit");
      break;
    }
    if (summary.simulatedSeconds + dt / 2 >= nextProgress) {
      report.Line(summary.simulatedSeconds,
                  fmt::format("progress: {} frames, {} second ticks, {} calendar requests, {} store flushes",
                              summary.frames, summary.secondTicks, summary.calendarRequests, summary.storeFlushes));
      nextProgress += kProgressEverySeconds;
    }
  }

  runtime.Quit();
  summary.storeFlushes = runtime.prefs().flushCount();
  summary.serverTime = Master::SPlayer::curTime();
  report.Drain(capture, summary.simulatedSeconds, false, summary);
  Master::SPlayer::listener().Remove(&kTickOwner);
  report.Summary(summary);
  return summary;
}

}  // namespace app
