#include "app/FrameworkRun.h"

#include <fmt/format.h>

#include <memory>
#include <ostream>
#include <string_view>

#include "app/EmbeddedBackend.h"
#include "app/StopSignals.h"
#include "core/DeploymentValues.h"
#include "core/SDateManager.h"
#include "core/SPlayer.h"
#include "payments/Currency.h"
#include "payments/PayScreens.h"
#include "payments/WebPayManager.h"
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

// One run: the Runtime, the log it reads, and the counts it keeps.
class Job {
 public:
  Job(const FrameworkRunOptions& options, std::ostream& progress, std::ostream& problems)
      : options_(options),
        progress_(progress),
        problems_(problems),
        // The wall clock starts at the real time and then follows simulated time, so a headless
        // run that goes faster than real time still sees its seconds pass.
        clock_(std::make_shared<engine::ManualClock>(engine::SystemClock().NowUnixMillis(),
                                                     engine::SystemClock().UtcOffsetSeconds())),
        runtime_(engine::RuntimeOptions{
            .dataDir = options.dataDir, .assetsDir = options.assetsDir, .clock = clock_, .seed = options.seed}) {
    summary_.requestedSeconds = options.seconds;
    summary_.framesPerSecond = options.framesPerSecond;
    summary_.seed = options.seed;
  }

  FrameworkRunSummary Run() {
    if (!runtime_.prefs().isOpen()) {
      Drain(true);
      throw DataDirError("cannot keep saved data in " + runtime_.dataDir().string() + ": " +
                         runtime_.prefs().problem());
    }
    Line(fmt::format("framework run: {} simulated seconds at {} frames per second, seed {}, data in {}",
                     options_.seconds, options_.framesPerSecond, options_.seed, runtime_.dataDir().string()));
    StartUp();
    static const int kTickOwner = 0;
    Master::SPlayer::listener().OnSecondTick(&kTickOwner, [this] { ++summary_.secondTicks; });
    Master::SPlayer::listener().OnNewDay(&kTickOwner, [this] { ++summary_.newDays; });
    StepFrames();
    // The same path as a quit the framework asks for: quit hooks, then the store flush.
    engine::Application::Quit();
    summary_.storeFlushes = runtime_.prefs().flushCount();
    summary_.unsavedChanges = runtime_.prefs().pendingChanges();
    summary_.serverTime = Master::SPlayer::curTime();
    summary_.clockSet = Master::SPlayer::isTimeOk();
    Drain(false);
    Master::SPlayer::listener().Remove(&kTickOwner);
    return summary_;
  }

 private:
  void StartUp() {
    // The report lists the framework's own lines, so its log switches are on for this job.
    sdk::SdkTest::NeedLog(true);
    currency::Currency::InstallMoneyText();
    // With no back-end address configured, the account client starts this one on first use.
    embedded_.Install();
    // The web payment client fills the account client's recharge and cloud-gem hooks.
    payments::WebPayManager::InstallHooks();
    // Its screens answer the client's dialog hooks.
    payments::PayScreens::Install();
    // Presenter classes register here, before CheckInit, with one PresenterRegistry::Register<T>()
    // per class of each subsystem; the framework itself defines none.
    Master::SPlayer& player = Master::SPlayer::instance();
    requestsBefore_ = calendar_.timeRequestsSent();
    answersBefore_ = calendar_.timeAnswersReceived();
    player.CheckInit();
    Master::DeploymentValues::WarnAtStart();
    player.OnEnterMainScene();
    summary_.playerStarted = player.component() != nullptr;
    Line("start-up:");
    Drain(true);
    Line(fmt::format("player initialised: {} presenters, persistent object \"SPlayer\", store at {}",
                     Master::SPlayer::presenters().size(), runtime_.prefs().file().string()));
  }

  void StepFrames() {
    const int64_t fps = options_.framesPerSecond;
    const float dt = 1.0f / static_cast<float>(fps);
    const auto totalFrames = static_cast<int64_t>(options_.seconds * static_cast<double>(fps));
    bool awayMeasured = false;
    for (int64_t frame = 1; frame <= totalFrames; ++frame) {
      // A signal that came during the last frame (or start-up) stops the run before the next.
      if (options_.stopSignal) summary_.stopSignal = options_.stopSignal();
      if (summary_.stopSignal != 0) {
        Line("stopping on " + SignalName(summary_.stopSignal));
        return;
      }
      clock_->Advance(frame * 1000 / fps - (frame - 1) * 1000 / fps);
      runtime_.Step(dt);
      summary_.frames = frame;
      summary_.simulatedSeconds = static_cast<double>(frame) / static_cast<double>(fps);
      summary_.calendarRequests = static_cast<uint64_t>(calendar_.timeRequestsSent() - requestsBefore_);
      summary_.calendarAnswers = static_cast<uint64_t>(calendar_.timeAnswersReceived() - answersBefore_);
      summary_.storeFlushes = runtime_.prefs().flushCount();
      Drain(false);
      if (!awayMeasured && Master::SPlayer::isTimeOk()) {
        // The first accepted time measures how long the player was away.
        summary_.offlineSeconds = static_cast<int64_t>(Master::SPlayer::offlineTime());
        awayMeasured = true;
      }
      if (runtime_.quitRequested() || runtime_.restartRequested()) {
        summary_.quitRequested = runtime_.quitRequested();
        summary_.restartRequested = runtime_.restartRequested();
        Line(summary_.restartRequested ? "the framework asked for a restart" : "the framework asked to quit");
        return;
      }
      if (frame % (kProgressEverySeconds * fps) == 0) {
        Line(fmt::format("progress: frames {}, second ticks {}, calendar requests {}, store flushes {}",
                         summary_.frames, summary_.secondTicks, summary_.calendarRequests, summary_.storeFlushes));
      }
    }
  }

  void Line(std::string_view what, std::ostream* out = nullptr) {
    (out ? *out : progress_) << fmt::format("[{:8.2f}s] {}\n", summary_.simulatedSeconds, what);
  }

  // Prints the captured lines worth reporting, counts warnings and errors, and forgets the lines.
  void Drain(bool everything) {
    for (const auto& line : capture_.lines()) {
      if (line.level == engine::LogLevel::Warning) ++summary_.warnings;
      if (line.level == engine::LogLevel::Error) {
        ++summary_.errors;
        Line(fmt::format("error: {}", line.text), &problems_);
      } else if (everything || options_.verbose || IsReportedLine(line.text) || line.level != engine::LogLevel::Info) {
        Line(fmt::format("{}: {}", LevelName(line.level), line.text));
      }
    }
    capture_.Clear();
  }

  const FrameworkRunOptions& options_;
  std::ostream& progress_;
  std::ostream& problems_;
  // Before the Runtime, so problems opening the store are reported.
  engine::LogCapture capture_;
  // Before the Runtime, so the server stops after the client's connections are gone.
  EmbeddedBackend embedded_;
  std::shared_ptr<engine::ManualClock> clock_;
  engine::Runtime runtime_;
  Master::SDateManager& calendar_ = Master::SDateManager::instance();
  int64_t requestsBefore_ = 0;
  int64_t answersBefore_ = 0;
  FrameworkRunSummary summary_;
};

}  // namespace

FrameworkRunSummary RunFramework(const FrameworkRunOptions& options, std::ostream& progress, std::ostream& problems) {
  // The job prints the log lines itself, with the simulated time.
  engine::Debug::SetConsoleEnabled(false);
  Job job(options, progress, problems);
  return job.Run();
}

}  // namespace app
