// The main job until the battle exists: boots the framework headless, steps it for a
// number of simulated seconds, reports what it did as it goes, and returns the counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>

namespace app {

struct FrameworkRunOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  double seconds = 60;
  int framesPerSecond = 60;
  uint64_t seed = 0;
  // Report every framework and bridge log line, not only the chosen ones.
  bool verbose = false;
  // Asked after every frame; a signal number stops the run through the application's quit path.
  std::function<int()> stopSignal;
};

struct FrameworkRunSummary {
  double requestedSeconds = 0;
  int framesPerSecond = 0;
  uint64_t seed = 0;
  int64_t frames = 0;
  double simulatedSeconds = 0;
  int secondTicks = 0;
  uint64_t calendarRequests = 0;
  // Answers of the time source, including those without a time.
  uint64_t calendarAnswers = 0;
  int newDays = 0;
  // Time away measured by the first accepted server time (0 on a first start).
  int64_t offlineSeconds = 0;
  int64_t serverTime = 0;
  uint64_t storeFlushes = 0;
  // Changes to saved data still not on disk after the quit flush.
  size_t unsavedChanges = 0;
  int warnings = 0;
  int errors = 0;
  // The persistent player object exists after start-up.
  bool playerStarted = false;
  // The calendar holds a server time at the end.
  bool clockSet = false;
  // The signal that stopped the run early, or 0.
  int stopSignal = 0;
  // The framework asked for the application to quit or to start again.
  bool quitRequested = false;
  bool restartRequested = false;
};

// The data folder or its store cannot be used.
class DataDirError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the job and returns what happened. Error lines of the log go to `problems`, every other
// line of the report to `progress` (the two may be one stream).
FrameworkRunSummary RunFramework(const FrameworkRunOptions& options, std::ostream& progress, std::ostream& problems);

}  // namespace app
