// The exit codes of brindlekeep, with the text --help and the README show for them.
#pragma once

#include <string_view>

namespace app {

// Names the ways the program can end and the number the shell sees for each. The two signal codes
// follow the shell convention of 128 plus the signal number: 128 + 2 and 128 + 15.
enum class ExitCode : int {
  Ok = 0,
  CheckFailed = 1,
  Usage = 2,
  BadAssets = 3,
  BadDataDir = 4,
  ReportNotWritten = 5,
  Interrupted = 130,  // SIGINT
  Terminated = 143,   // SIGTERM
};

constexpr int ToInt(ExitCode code) { return static_cast<int>(code); }

// Nothing ties these numbers to ExitCode, so a code that is added or changed must be edited in
// both places.
inline constexpr std::string_view kExitCodeHelp =
    "Exit codes:\n"
    "  0    the run ended and every check held\n"
    "  1    the run ended but a check did not hold (the verdict or ending line names it), the field picture\n"
    "       failed, or the framework failed\n"
    "  2    usage error: unknown flag, bad value, seed or seconds out of range\n"
    "  3    assets, settings or the battle's scene data missing, unreadable or broken (the message names\n"
    "       the path, and the field)\n"
    "  4    saved data cannot be kept (data folder unusable, or the store cannot be read or written)\n"
    "  5    the --report file could not be written\n"
    "  130  stopped by SIGINT (the summary so far is printed)\n"
    "  143  stopped by SIGTERM (the summary so far is printed)\n";

}  // namespace app
