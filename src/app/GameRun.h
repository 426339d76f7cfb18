// The main job: a seeded headless run of the game. The framework starts as on a phone, the
// battle scene opens, and a seeded bot (BattleBot) plays it through the scene's buttons and
// taps for the asked game time, at a fixed frame delta and as fast as the CPU allows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BattleBot.h"

namespace app {

struct GameRunOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  double seconds = 1800;  // game time to play
  int framesPerSecond = 60;
  uint64_t seed = 0;
  // The bot shops between runs and takes the boosts (off: the meta game is left alone).
  bool upgrades = true;
  // --screenshot FILE.png --at SECONDS: a picture of the field after that much game time.
  std::filesystem::path screenshotFile;
  double screenshotAt = 0;
  // Asked before every frame; a signal number stops the run through the application's quit path.
  std::function<int()> stopSignal;
};

struct GameRunSummary {
  uint64_t seed = 0;
  double requestedSeconds = 0;
  int framesPerSecond = 0;
  int64_t frames = 0;
  double gameSeconds = 0;
  // Shown levels (1-based): the highest reached in this run, the record at the end.
  int32_t levelReached = 0;
  int32_t record = 0;
  int64_t kills = 0;
  // Money moved through the wallet, both directions summed; and the money at start and end.
  double moneyEarned = 0;
  double moneySpent = 0;
  double moneyAtStart = 0;
  double moneyAtEnd = 0;
  int32_t gemsAtStart = 0;
  int32_t gemsAtEnd = 0;
  int32_t castleFalls = 0;
  int32_t continues = 0;
  int32_t restarts = 0;
  int32_t runsStarted = 0;
  int64_t fieldTaps = 0;
  int64_t buttonPresses = 0;
  int32_t towersBuilt = 0;
  int32_t spellsCast = 0;
  int32_t rampages = 0;
  int32_t drags = 0;
  int32_t placements = 0;
  // The meta game the bot played between runs, and each run (start to castle fall) it played.
  MetaCounts meta;
  std::vector<RunLife> lives;
  int warnings = 0;
  int errors = 0;
  // Changes to saved data still not on disk after the quit flush.
  size_t unsavedChanges = 0;
  bool screenshotTaken = false;
  std::string screenshotProblem;
  // The signal that stopped the run early, or 0.
  int stopSignal = 0;
  // Not reproducible: the real time the run took.
  double wallSeconds = 0;
};

// The battle's scene data is missing or broken: the message names the file and the field.
class SceneDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the job. Progress lines go to `progress`, error lines of the log to `problems`.
// Throws DataDirError (FrameworkRun.h) or SceneDataError before anything is played.
GameRunSummary RunGame(const GameRunOptions& options, std::ostream& progress, std::ostream& problems);

// --runs: `runs` games over the seeds options.seed, +1, ..., each on a new folder under
// options.dataDir (the system's temporary folder when empty) that is removed afterwards. Prints
// the spread on stdout, writes `reportFile` when given; returns the exit code. Throws as RunGame.
int RunSpreadMain(const GameRunOptions& options, int32_t runs, const std::filesystem::path& reportFile,
                  std::ostream& progress);

}  // namespace app
