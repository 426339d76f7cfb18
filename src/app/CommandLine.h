// The command line of brindlekeep: flags, their defaults, and the checks on their values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FrameworkRun.h"

namespace app {

struct CommandLine {
  // Seconds, seed, frame rate and folders of either job; assetsDir is chosen later, from
  // assetsFlag and the environment. Without --seconds or --minutes: 30 minutes of game time
  // for the game, 60 seconds for --framework-report.
  FrameworkRunOptions run;
  // --framework-report: boot the framework alone and report on it (no battle).
  bool frameworkReport = false;
  std::string assetsFlag;  // empty when --assets is not given
  std::filesystem::path reportFile;
  bool quiet = false;
  // --runs N: N game runs over the seeds seed, seed+1, ..., each on a new data folder, and
  // their spread (0: one run on the data folder, the plain job).
  int32_t runs = 0;
  // --no-upgrades: the bot leaves the meta game alone (no purchases, income or boosts).
  bool noUpgrades = false;
  // --screenshot FILE.png --show ITEM [--text TEXT]: draw one UI item instead of the run;
  // --screenshot FILE.png --at SECONDS: a picture of the field during the game run.
  std::filesystem::path screenshotFile;
  double screenshotAt = -1;  // negative: no --at
  std::string showItem;
  std::string showText;
  // --window / --headless: the desktop window, or never one (src/app/DesktopRun).
  bool window = false;
  bool headless = false;
  std::string windowView;
  int64_t windowFrames = 0;
  std::filesystem::path windowShot;
  // --screenshot FILE.png --open-dialog NAME / --toast TEXT... [--language CODE] [--frames N]:
  // the framework itself opens the dialog and shows the toasts, then N frames are stepped.
  std::string openDialog;
  std::vector<std::string> toasts;
  std::string language;
  int frames = 60;
};

struct ParsedCommandLine {
  std::optional<CommandLine> line;  // empty: exit with exitCode (help, version or a usage error)
  int exitCode = 0;
};

// Help and the version go to `out`, usage errors to `err`.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

inline constexpr int32_t kMaxRuns = 10000;
inline constexpr double kMaxSeconds = 31.0 * 86400.0;
inline constexpr double kDefaultGameSeconds = 30 * 60;
inline constexpr double kDefaultFrameworkSeconds = 60;

// Finite seconds in [0, kMaxSeconds]; otherwise nothing and the reason in `error`.
// `flag` names the flag in the message; `scale` turns the value into seconds (60 for minutes).
std::optional<double> ParseSeconds(std::string_view text, std::string& error, std::string_view flag = "--seconds",
                                   double scale = 1);
// Decimal digits that fit in 64 bits unsigned; otherwise nothing and the reason in `error`.
std::optional<uint64_t> ParseSeed(std::string_view text, std::string& error);

std::string_view ProgramVersion();

}  // namespace app
