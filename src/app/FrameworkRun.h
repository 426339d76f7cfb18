// The main job until the battle exists: boots the framework headless, steps it for a
// number of simulated seconds, and reports what it did as it goes and at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace app {

struct FrameworkRunOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  float seconds = 60;
  int framesPerSecond = 60;
  uint64_t seed = 0;
  // Print every framework and bridge log line, not only the report.
  bool verbose = false;
};

struct FrameworkRunSummary {
  int64_t frames = 0;
  float simulatedSeconds = 0;
  int secondTicks = 0;
  int calendarRequests = 0;
  int calendarAnswers = 0;
  int newDays = 0;
  // Time away measured by the first accepted server time (0 on a first start).
  int64_t offlineSeconds = 0;
  int64_t serverTime = 0;
  uint64_t storeFlushes = 0;
  // The framework asked for the application to quit or to start again.
  bool quitRequested = false;
  bool restartRequested = false;
};

// The saved data cannot be kept (no usable data folder, or a store that cannot be read or
// written); the store's file is left as it was.
struct SavedDataRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the job, writing the report to `out`; returns the summary it printed last.
// Throws SavedDataRefused before the framework starts when the saved data cannot be kept.
FrameworkRunSummary RunFramework(const FrameworkRunOptions& options, std::ostream& out);

}  // namespace app
