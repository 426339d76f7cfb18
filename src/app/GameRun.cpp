/*
 * Plays one seeded game from start to quit and gathers what happened into a GameRunSummary.
 * RunGame builds a Game, whose Run checks the store and the scene data, starts the system, steps
 * through the frames and then quits. In a frame the bot acts first, then the clock moves and the
 * runtime steps, and after that the tracker and the log drain write what they see into the shared
 * summary. RunSpreadMain repeats this over consecutive seeds in separate folders and turns the
 * summaries into a spread, an optional report and an exit code.
 */
#include "app/GameRun.h"

#include <fmt/format.h>

#include <stdlib.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/BattleBot.h"
#include "app/EmbeddedBackend.h"
#include "app/FrameworkRun.h"
#include "app/GameReport.h"
#include "app/RunReport.h"
#include "app/StopSignals.h"
#include "app/SystemStart.h"
#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/data/BattleDataLoader.h"
#include "core/SPlayer.h"
#include "core/base/SystemState.h"
#include "payments/Currency.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/field/FieldPicture.h"
#include "scenes/BattleSceneBuilder.h"

namespace app {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Progress every this many game seconds, but never more often than kProgressWallGap.
constexpr double kProgressGameSeconds = 60;
constexpr double kProgressWallGap = 0.5;

// Uses the steady clock, so a change of the system time during a run does not distort the result.
double Since(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Drops the fraction and does not roll minutes into hours: 125.9 gives "2:05" and 3600 gives
// "60:00".
std::string GameClock(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// Follows the scene objects the summary reads: kills, levels, the wallet's flows.
class RunTracker {
 public:
  explicit RunTracker(GameRunSummary& summary) : summary_(summary) {}

  // After every frame.
  void AfterFrame() {
    // The object pointers are looked up again only when the scene handle changes, so a reloaded
    // scene gets its own wallet, castle and player data, and its own money listener.
    const int handle = engine::SceneManager::GetActiveScene().handle;
    if (handle != sceneHandle_) {
      sceneHandle_ = handle;
      wallet_ = engine::Object::FindObjectOfType<battle::GameWallet>();
      castle_ = engine::Object::FindObjectOfType<battle::MainBuild>();
      playerData_ = engine::Object::FindObjectOfType<battle::PlayerData>();
      if (wallet_ != nullptr) {
        // Only the first wallet sets the starting amounts; a later scene must not overwrite them.
        if (!seenWallet_) {
          summary_.moneyAtStart = wallet_->money();
          summary_.gemsAtStart = wallet_->GetGems();
          seenWallet_ = true;
        }
        // Set before the listener is added, so the first change is measured from the current
        // balance. From 100, a total of 130 adds 30 to the earned money, and a following 110 adds
        // 20 to the spent money.
        lastMoney_ = wallet_->money();
        wallet_->MoneyChange->AddListener([this](float total) {
          const double delta = static_cast<double>(total) - static_cast<double>(lastMoney_);
          (delta >= 0 ? summary_.moneyEarned : summary_.moneySpent) += delta >= 0 ? delta : -delta;
          lastMoney_ = total;
        });
      }
    }
    // The kill count starts again in every scene: bank the last one when it drops.
    const int32_t count = battle::BattleState::Get().countUnit;
    // With counts of 5, 9 and then 2, the 9 is banked and the kills read 11.
    if (count < lastCount_) banked_ += lastCount_;
    lastCount_ = count;
    summary_.kills = banked_ + count;
    const bool dead = battle::MainBuild::Isdead();
    // Counts the change from standing to fallen, so a castle that stays down for many frames adds
    // one fall.
    if (dead && !wasDead_) ++summary_.castleFalls;
    wasDead_ = dead;
    if (playerData_ != nullptr) {
      // The stored level is zero-based, hence the + 1. The maximum keeps the best level when a new
      // run starts lower.
      summary_.levelReached = std::max(summary_.levelReached, playerData_->GetLevel() + 1);
      summary_.record = playerData_->GetRecordLevel() + 1;
    }
    // Overwritten after each frame, so the values of the last frame stay as the end amounts.
    if (wallet_ != nullptr) {
      summary_.moneyAtEnd = wallet_->money();
      summary_.gemsAtEnd = wallet_->GetGems();
    }
  }

  int32_t castleHealth() const { return castle_ != nullptr ? castle_->health : 0; }

 private:
  // Refers to the summary owned by Game, which declares it before the tracker and so destroys it
  // after.
  GameRunSummary& summary_;
  int sceneHandle_ = 0;
  battle::GameWallet* wallet_ = nullptr;
  battle::MainBuild* castle_ = nullptr;
  battle::PlayerData* playerData_ = nullptr;
  bool seenWallet_ = false;
  float lastMoney_ = 0;
  int64_t banked_ = 0;
  int32_t lastCount_ = 0;
  bool wasDead_ = false;
};

class Game {
 public:
  // Only the clock's start comes from the real time; from then on Play moves it by hand. The
  // runtime shares that clock, so it has to be built first. The options are kept by reference and
  // must outlive the Game.
  Game(const GameRunOptions& options, std::ostream& progress, std::ostream& problems)
      : options_(options),
        progress_(progress),
        problems_(problems),
        clock_(std::make_shared<engine::ManualClock>(engine::SystemClock().NowUnixMillis(),
                                                     engine::SystemClock().UtcOffsetSeconds())),
        runtime_(engine::RuntimeOptions{
            .dataDir = options.dataDir, .assetsDir = options.assetsDir, .clock = clock_, .seed = options.seed}),
        bot_(options.seed, options.upgrades),
        tracker_(summary_) {
    summary_.seed = options.seed;
    summary_.requestedSeconds = options.seconds;
    summary_.framesPerSecond = options.framesPerSecond;
  }

  GameRunSummary Run() {
    const auto started = SteadyClock::now();
    if (!runtime_.prefs().isOpen()) {
      throw DataDirError("cannot keep saved data in " + runtime_.dataDir().string() + ": " +
                         runtime_.prefs().problem());
    }
    // Broken scene data stops the start before anything is played or saved.
    if (const battle::BattleDataResult data = battle::BattleDataLoader::Load(); !data) {
      throw SceneDataError(data.error);
    }
    Line(fmt::format("game run: {} of game time at {} frames per second, seed {}, data in {}",
                     GameClock(options_.seconds), options_.framesPerSecond, options_.seed,
                     runtime_.dataDir().string()));
    StartUp();
    Play(started);
    // Given the final game time before the counts and lives are copied below.
    bot_.EndOfJob(summary_.gameSeconds);
    // The same path as a quit the player asks for: quit hooks, then the store flush.
    engine::Application::Quit();
    // Read after the quit, so it holds what the flush left behind. The drain that follows still
    // counts problems logged while quitting.
    summary_.unsavedChanges = runtime_.prefs().pendingChanges();
    Drain();
    const BotCounts& bot = bot_.counts();
    summary_.continues = bot.continues;
    summary_.restarts = bot.restarts;
    summary_.runsStarted = bot.runsStarted;
    summary_.fieldTaps = bot.fieldTaps;
    summary_.buttonPresses = bot.buttonPresses;
    summary_.towersBuilt = bot.towersBuilt;
    summary_.spellsCast = bot.spellsCast;
    summary_.rampages = bot.rampages;
    summary_.drags = bot.drags;
    summary_.placements = bot.placements;
    summary_.meta = bot_.metaCounts();
    summary_.lives = bot_.lives();
    summary_.wallSeconds = Since(started);
    return summary_;
  }

 private:
  // The system starts as in the window, through the log-in host (the quiet log-in included).
  void StartUp() {
    StartSystem(embedded_);
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::BattleSceneBuilder::kBattleScene);
    Drain();
  }

  // Plays a whole number of frames, cutting off a fraction: 1.5 seconds at 60 frames per second
  // gives 90. A stop signal returns early to Run, which still quits and fills in the summary.
  void Play(SteadyClock::time_point started) {
    const int64_t fps = options_.framesPerSecond;
    const float dt = 1.0f / static_cast<float>(fps);
    const auto totalFrames = static_cast<int64_t>(options_.seconds * static_cast<double>(fps));
    const bool wantPicture = !options_.screenshotFile.empty();
    // Starts one gap in the past, so the first progress line is printed however fast the game
    // runs.
    double lastProgressWall = -kProgressWallGap;
    double nextProgressGame = kProgressGameSeconds;
    // One reading before the first frame, so the starting amounts are taken before the bot acts.
    tracker_.AfterFrame();
    if (wantPicture && options_.screenshotAt <= 0) TakePicture();
    for (int64_t frame = 1; frame <= totalFrames; ++frame) {
      if (options_.stopSignal) summary_.stopSignal = options_.stopSignal();
      if (summary_.stopSignal != 0) {
        Line("stopping on " + SignalName(summary_.stopSignal));
        return;
      }
      bot_.BeforeFrame(summary_.gameSeconds);
      // The difference of two rounded-down totals spreads the remainder over the frames. At 60
      // frames per second the steps are 16, 17 and 17 ms, and 60 frames add up to exactly 1000 ms;
      // a fixed 16 ms would lose 40 ms each second.
      clock_->Advance(frame * 1000 / fps - (frame - 1) * 1000 / fps);
      runtime_.Step(dt);
      summary_.frames = frame;
      // Derived from the frame number instead of summing dt, so rounding errors do not pile up.
      summary_.gameSeconds = static_cast<double>(frame) / static_cast<double>(fps);
      tracker_.AfterFrame();
      Drain();
      // A success or a recorded problem both end the attempts, so a failing picture is not tried
      // again on each frame.
      if (wantPicture && !summary_.screenshotTaken && summary_.screenshotProblem.empty() &&
          summary_.gameSeconds >= options_.screenshotAt) {
        TakePicture();
      }
      // The next mark moves on even when the line is held back. At 2000 times real speed, 60 game
      // seconds pass in 0.03 real seconds, so many marks print nothing. The last frame ignores the
      // wall gap, but only if a mark is due on it.
      if (summary_.gameSeconds >= nextProgressGame) {
        nextProgressGame += kProgressGameSeconds;
        const double wall = Since(started);
        if (wall - lastProgressWall >= kProgressWallGap || frame == totalFrames) {
          lastProgressWall = wall;
          Progress(wall);
        }
      }
    }
  }

  // The speed is game time over real time: 600 game seconds in 3 real seconds show as 200x. A zero
  // wall time shows 0 instead of dividing.
  void Progress(double wall) {
    Line(fmt::format("progress: level {}, castle {}, money {}, gems {}, kills {}, speed {:.0f}x", summary_.levelReached,
                     tracker_.castleHealth(), static_cast<int64_t>(summary_.moneyAtEnd), summary_.gemsAtEnd,
                     summary_.kills, wall > 0 ? summary_.gameSeconds / wall : 0.0));
  }

  void TakePicture() {
    if (auto error = render::SaveFieldPicture(options_.screenshotFile)) {
      summary_.screenshotProblem = *error;
      Line("error: field picture not written: " + *error, &problems_);
      return;
    }
    summary_.screenshotTaken = true;
    Line("field picture at " + GameClock(summary_.gameSeconds) + ": " + options_.screenshotFile.string());
  }

  // Writes to the progress stream unless another is given. The game time is padded to seven
  // characters, so the texts line up.
  void Line(std::string_view what, std::ostream* out = nullptr) {
    (out ? *out : progress_) << fmt::format("[{:>7}] {}\n", GameClock(summary_.gameSeconds), what);
  }

  // Counts warnings and errors; error lines go to `problems`.
  void Drain() {
    // Runs after each frame and clears the capture at the end, so a line is counted once and its
    // stamp is close to the moment it was logged. Warnings are counted but not printed.
    if (capture_.lines().empty()) return;
    for (const auto& line : capture_.lines()) {
      if (line.level == engine::LogLevel::Warning) ++summary_.warnings;
      if (line.level == engine::LogLevel::Error) {
        ++summary_.errors;
        Line(fmt::format("error: {}", line.text), &problems_);
      }
    }
    capture_.Clear();
  }

  const GameRunOptions& options_;
  std::ostream& progress_;
  std::ostream& problems_;
  GameRunSummary summary_;
  // Before the Runtime, so problems opening the store are counted.
  engine::LogCapture capture_;
  EmbeddedBackend embedded_;
  // Kept here as well as in the runtime, because Play advances it.
  std::shared_ptr<engine::ManualClock> clock_;
  engine::Runtime runtime_;
  BattleBot bot_;
  RunTracker tracker_;
};

}  // namespace

GameRunSummary RunGame(const GameRunOptions& options, std::ostream& progress, std::ostream& problems) {
  engine::Debug::SetConsoleEnabled(false);
  Game game(options, progress, problems);
  return game.Run();
}

}  // namespace app

namespace app {

// A stop signal ends the series, but the stopped run still takes part in the spread and the exit
// code.
int RunSpreadMain(const GameRunOptions& options, int32_t runs, const std::filesystem::path& reportFile,
                  std::ostream& progress) {
  const std::filesystem::path parent =
      options.dataDir.empty() ? std::filesystem::temp_directory_path() : options.dataDir;
  std::error_code ec;
  // The error code is not looked at here: if the folder is missing, mkdtemp fails next and that is
  // reported.
  std::filesystem::create_directories(parent, ec);
  std::string pattern = (parent / "brindlekeep-runs-XXXXXX").string();
  // Replaces the X characters inside the string itself, so afterwards the pattern holds the real
  // folder name.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw DataDirError("cannot make a folder for the runs in " + parent.string());
  }
  const std::filesystem::path folder = pattern;
  std::vector<GameRunSummary> summaries;
  try {
    for (int32_t i = 0; i < runs; ++i) {
      GameRunOptions one = options;
      // Seed 7 with three runs plays 7, 8 and 9, in the folders seed-7 to seed-9.
      one.seed = options.seed + static_cast<uint64_t>(i);
      one.dataDir = folder / ("seed-" + std::to_string(one.seed));
      // Each run starts as a new process would: nothing of the last one's system state.
      Master::SystemState::Reset();
      summaries.push_back(RunGame(one, progress, std::cerr));
      if (summaries.back().stopSignal != 0) break;
    }
  } catch (...) {
    // The form with an error code does not throw for a failed removal, so the original exception
    // goes on to the caller.
    std::filesystem::remove_all(folder, ec);
    throw;
  }
  std::filesystem::remove_all(folder, ec);
  PrintRunSpread(summaries, std::cout);
  std::cout.flush();
  if (!reportFile.empty()) {
    // The spread is already on stdout at this point. A failed report takes precedence over the
    // exit code of the runs.
    if (const auto error = WriteFileAtomically(reportFile, RunSpreadJson(summaries).dump(2) + "\n")) {
      std::cerr << "brindlekeep: --report: " << *error << "\n";
      return ToInt(ExitCode::ReportNotWritten);
    }
  }
  return ToInt(RunSpreadExitCode(summaries));
}

}  // namespace app
