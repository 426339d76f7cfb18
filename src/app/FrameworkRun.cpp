#include "app/FrameworkRun.h"

#include <fmt/format.h>

#include <ostream>
#include <string_view>

#include "core/SDateManager.h"
#include "core/SPlayer.h"
#include "core/SPlayerComponent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/Runtime.h"
#include "sdk/SdkTest.h"

namespace app {
namespace {

constexpr int64_t kProgressEverySeconds = 10;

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

  void Line(double at, std::string_view what) { out_ << fmt::format("[{:8.2f}s] {}\n", at, what); }

  // Prints the captured lines worth reporting, counts warnings and errors, and forgets the lines.
  void Drain(engine::LogCapture& capture, double at, bool everything, FrameworkRunSummary& summary) {
    for (const auto& line : capture.lines()) {
      if (line.level == engine::LogLevel::Warning) ++summary.warnings;
      if (line.level == engine::LogLevel::Error) ++summary.errors;
      if (everything || verbose_ || IsReportedLine(line.text) || line.level != engine::LogLevel::Info) {
        Line(at, fmt::format("{}: {}", LevelName(line.level), line.text));
      }
    }
    capture.Clear();
  }

 private:
  std::ostream& out_;
  bool verbose_;
};

}  // namespace

FrameworkRunSummary RunFramework(const FrameworkRunOptions& options, std::ostream& progress) {
  // The job prints the log lines itself, with the simulated time.
  engine::Debug::SetConsoleEnabled(false);
  // The wall clock starts at the real time and then follows simulated time, so a headless
  // run that goes faster than real time still sees its seconds pass.
  auto clock = std::make_shared<engine::ManualClock>(engine::SystemClock().NowUnixMillis(),
                                                     engine::SystemClock().UtcOffsetSeconds());
  engine::LogCapture capture;  // before the Runtime, so problems opening the store are reported
  engine::Runtime runtime(engine::RuntimeOptions{
      .dataDir = options.dataDir, .assetsDir = options.assetsDir, .clock = clock, .seed = options.seed});
  Reporter report(progress, options.verbose);
  FrameworkRunSummary summary;
  summary.requestedSeconds = options.seconds;
  summary.framesPerSecond = options.framesPerSecond;
  summary.seed = options.seed;
  if (!runtime.prefs().isOpen()) {
    report.Drain(capture, 0, true, summary);
    throw DataDirError("cannot keep saved data in " + runtime.dataDir().string());
  }

  report.Line(0, fmt::format("framework run: {} simulated seconds at {} frames per second, seed {}, data in {}",
                             options.seconds, options.framesPerSecond, options.seed, runtime.dataDir().string()));

  // The report lists the framework's own lines, so its log switches are on for this job.
  sdk::SdkTest::NeedLog(true);
  Master::SPlayer& player = Master::SPlayer::instance();
  Master::SDateManager& calendar = Master::SDateManager::instance();
  const uint64_t requestsBefore = calendar.sentRequestCount();
  const uint64_t answersBefore = calendar.answerCount();
  player.CheckInit();
  player.OnEnterMainScene();
  summary.playerStarted = player.component() != nullptr;
  report.Line(0, "start-up:");
  report.Drain(capture, 0, true, summary);
  report.Line(0, fmt::format("player initialised: {} presenters, persistent object \"SPlayer\", store at {}",
                             Master::SPlayer::presenters().size(), runtime.prefs().file().string()));

  static const int kTickOwner = 0;
  Master::SPlayer::listener().OnSecondTick(&kTickOwner, [&summary] { ++summary.secondTicks; });
  Master::SPlayer::listener().OnNewDay(&kTickOwner, [&summary] { ++summary.newDays; });

  const int64_t fps = options.framesPerSecond;
  const float dt = 1.0f / static_cast<float>(fps);
  const auto totalFrames = static_cast<int64_t>(options.seconds * static_cast<double>(fps));
  int64_t clockMillis = 0;
  bool awayMeasured = false;
  for (int64_t frame = 1; frame <= totalFrames; ++frame) {
    // A signal that arrived during the last frame (or start-up) stops the run before the next.
    if (options.stopSignal) summary.stopSignal = options.stopSignal();
    if (summary.stopSignal != 0) {
      report.Line(summary.simulatedSeconds, fmt::format("stopping on signal {}", summary.stopSignal));
      break;
    }
    const int64_t millis = frame * 1000 / fps;
    clock->Advance(millis - clockMillis);
    clockMillis = millis;
    runtime.Step(dt);
    summary.frames = frame;
    summary.simulatedSeconds = static_cast<double>(frame) / static_cast<double>(fps);
    summary.calendarRequests = calendar.sentRequestCount() - requestsBefore;
    summary.calendarAnswers = calendar.answerCount() - answersBefore;
    summary.storeFlushes = runtime.prefs().flushCount();
    report.Drain(capture, summary.simulatedSeconds, false, summary);
    if (!awayMeasured && Master::SPlayer::isTimeOk()) {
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
    if (frame % (kProgressEverySeconds * fps) == 0) {
      report.Line(summary.simulatedSeconds,
                  fmt::format("progress: {} frames, {} second ticks, {} calendar requests, {} store flushes",
                              summary.frames, summary.secondTicks, summary.calendarRequests, summary.storeFlushes));
    }
  }

  // The same path as a quit the framework asks for: quit hooks, then the store flush.
  engine::Application::Quit();
  summary.storeFlushes = runtime.prefs().flushCount();
  summary.unsavedChanges = runtime.prefs().pendingChanges();
  summary.serverTime = Master::SPlayer::curTime();
  summary.clockSet = Master::SPlayer::isTimeOk();
  report.Drain(capture, summary.simulatedSeconds, false, summary);
  Master::SPlayer::listener().Remove(&kTickOwner);
  return summary;
}

}  // namespace app
