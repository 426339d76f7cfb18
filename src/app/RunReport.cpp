/*
 * Judges a finished framework run and reports it as text, as JSON and as an exit code. RunChecks
 * is the single source of the verdict: VerdictLine, SummaryJson and ExitCodeFor each call it on
 * the same summary, so a check added there reaches all three outputs. WriteFileAtomically stands
 * apart from this and puts any text in place of a file through a temporary neighbour.
 */
#include "app/RunReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <ostream>

#include "app/StopSignals.h"

namespace app {
namespace {

// Runs with less simulated time than this are not asked for a server time.
constexpr double kCalendarCheckSeconds = 2;

std::string ServerTimeText(int64_t serverTime) {
  if (serverTime <= 0) return "0 (no server time)";
  return fmt::format("{} ({:%Y-%m-%d %H:%M:%S} UTC)", serverTime, fmt::gmtime(static_cast<std::time_t>(serverTime)));
}

// Zero takes the plural: "0 changes", "1 change", "2 changes".
std::string Plural(size_t count, std::string_view one, std::string_view many) {
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

// Returns three checks, or four when the run was long enough for the calendar one. The failure
// text is filled in even for a check that held, so callers must look at `held` before they use it.
std::vector<Check> RunChecks(const FrameworkRunSummary& s) {
  std::vector<Check> checks;
  checks.push_back({"the player started", s.playerStarted, "the player object was not created"});
  if (s.simulatedSeconds >= kCalendarCheckSeconds) {
    checks.push_back({"the calendar got a server time", s.clockSet, "the calendar got no server time"});
  }
  checks.push_back({"no error was logged", s.errors == 0,
                    Plural(static_cast<size_t>(s.errors), "error was", "errors were") + " logged (shown on stderr)"});
  checks.push_back({"saved data reached the disk", s.unsavedChanges == 0,
                    Plural(s.unsavedChanges, "change", "changes") + " to saved data did not reach the disk"});
  return checks;
}

// Two failures among four checks read "2 of 4 checks did not hold: ...; ...".
std::string VerdictLine(const FrameworkRunSummary& s) {
  const auto checks = RunChecks(s);
  std::vector<std::string> failures;
  for (const auto& check : checks) {
    if (!check.held) failures.push_back(check.failure);
  }
  std::string verdict = failures.empty() ? fmt::format("all {} checks held", checks.size())
                                         : fmt::format("{} of {} checks did not hold: {}", failures.size(),
                                                       checks.size(), fmt::join(failures, "; "));
  // A stopped run names the signal and the time reached before the result. "so far" is added only
  // when no check failed, as the rest of the run might still have broken one.
  if (s.stopSignal != 0) {
    verdict = fmt::format("stopped by {} after {:.2f} of {} simulated seconds; {}{}", SignalName(s.stopSignal),
                          s.simulatedSeconds, s.requestedSeconds, failures.empty() ? "so far " : "", verdict);
  }
  // SummaryJson cuts this prefix off by its length, so the two must change together.
  return "verdict: " + verdict;
}

void PrintSummary(const FrameworkRunSummary& s, std::ostream& out) {
  out << "summary:\n"
      << fmt::format("  seed               {}\n", s.seed) << fmt::format("  frames             {}\n", s.frames)
      << fmt::format("  simulated seconds  {:.2f}\n", s.simulatedSeconds)
      << fmt::format("  second ticks       {}\n", s.secondTicks)
      << fmt::format("  calendar requests  {}\n", s.calendarRequests)
      << fmt::format("  calendar answers   {}\n", s.calendarAnswers)
      << fmt::format("  new days           {}\n", s.newDays)
      << fmt::format("  away at start      {} s\n", s.offlineSeconds)
      << fmt::format("  server time        {}\n", ServerTimeText(s.serverTime))
      << fmt::format("  store flushes      {}\n", s.storeFlushes)
      << fmt::format("  unsaved changes    {}\n", s.unsavedChanges)
      << fmt::format("  warnings           {}\n", s.warnings) << fmt::format("  errors             {}\n", s.errors)
      << VerdictLine(s) << "\n";
}

nlohmann::ordered_json SummaryJson(const FrameworkRunSummary& s) {
  nlohmann::ordered_json checks = nlohmann::ordered_json::array();
  bool allHeld = true;
  for (const auto& check : RunChecks(s)) {
    checks.push_back({{"name", check.name}, {"held", check.held}});
    // The "failure" key is present only for a check that did not hold.
    if (!check.held) {
      checks.back()["failure"] = check.failure;
      allHeld = false;
    }
  }
  // The keys come out in the order written here. "stoppedBy" is null when no signal came, and
  // "verdict" is the printed line without its prefix.
  return {
      {"seed", s.seed},
      {"requestedSeconds", s.requestedSeconds},
      {"framesPerSecond", s.framesPerSecond},
      {"frames", s.frames},
      {"simulatedSeconds", s.simulatedSeconds},
      {"secondTicks", s.secondTicks},
      {"calendarRequests", s.calendarRequests},
      {"calendarAnswers", s.calendarAnswers},
      {"newDays", s.newDays},
      {"awayAtStartSeconds", s.offlineSeconds},
      {"serverTime", s.serverTime},
      {"storeFlushes", s.storeFlushes},
      {"unsavedChanges", s.unsavedChanges},
      {"warnings", s.warnings},
      {"errors", s.errors},
      {"quitRequested", s.quitRequested},
      {"restartRequested", s.restartRequested},
      {"stoppedBy", s.stopSignal == 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(SignalName(s.stopSignal))},
      {"checks", checks},
      {"allChecksHeld", allHeld},
      {"verdict", VerdictLine(s).substr(std::string_view("verdict: ").size())},
      {"exitCode", ToInt(ExitCodeFor(s))},
  };
}

// The signal is tested first, so an interrupted run reports the interruption even if checks failed
// too. Any other signal number falls through to the checks.
ExitCode ExitCodeFor(const FrameworkRunSummary& s) {
  if (s.stopSignal == SIGINT) return ExitCode::Interrupted;
  if (s.stopSignal == SIGTERM) return ExitCode::Terminated;
  for (const auto& check : RunChecks(s)) {
    if (!check.held) return ExitCode::CheckFailed;
  }
  return ExitCode::Ok;
}

// Returns nothing on success, else the error text. The temporary file lies in the target's own
// folder, because a rename cannot cross file systems, and its name carries the process id:
// out.json in process 4242 becomes .out.json.tmp-4242.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path temp =
      file.parent_path() / fmt::format(".{}.tmp-{}", file.filename().string(), static_cast<long>(getpid()));
  // Closes and removes the temporary file; `error` is the errno of the step that failed.
  const auto fail = [&temp](int fd, std::string_view what, int error) {
    // A negative fd means the file is already closed. The errno is passed in as a value because
    // close and unlink may change it.
    if (fd >= 0) close(fd);
    unlink(temp.c_str());
    return fmt::format("cannot {} {}: {}", what, temp.string(), std::strerror(error));
  };
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fmt::format("cannot create {}: {}", temp.string(), std::strerror(errno));
  // A write may take only part of the text, so the loop goes on from the count reached and repeats
  // a call interrupted by a signal.
  for (size_t written = 0; written < text.size();) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(fd, "write", errno);
    written += static_cast<size_t>(n);
  }
  // The data is synced before the rename, so the final name does not come to point at content that
  // was never written out.
  if (fsync(fd) != 0) return fail(fd, "sync", errno);
  // Passes -1 on failure, so the descriptor is not closed twice.
  if (close(fd) != 0) return fail(-1, "close", errno);
  // Replaces an existing file in one step; a failure up to here leaves the old one as it was.
  if (rename(temp.c_str(), file.c_str()) != 0) return fail(-1, "rename to " + file.string(), errno);
  return std::nullopt;
}

}  // namespace app
