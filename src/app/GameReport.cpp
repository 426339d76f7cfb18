#include "app/GameReport.h"

#include <fmt/format.h>

#include <csignal>
#include <ostream>

#include "app/StopSignals.h"

namespace app {
namespace {

std::string Clock(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{}:{:02} ({:.2f} s)", whole / 60, whole % 60, seconds);
}

double Speed(const GameRunSummary& s) { return s.wallSeconds > 0 ? s.gameSeconds / s.wallSeconds : 0; }

std::string Ending(const GameRunSummary& s) {
  std::string text = s.stopSignal != 0
                         ? fmt::format("stopped by {} after {} of {} of game time", SignalName(s.stopSignal),
                                       Clock(s.gameSeconds), Clock(s.requestedSeconds))
                         : "played " + Clock(s.gameSeconds);
  if (s.errors > 0) text += fmt::format("; {} error{} logged (shown on stderr)", s.errors, s.errors == 1 ? "" : "s");
  if (s.unsavedChanges > 0) text += fmt::format("; {} changes to saved data did not reach the disk", s.unsavedChanges);
  if (!s.screenshotProblem.empty()) text += "; the field picture failed: " + s.screenshotProblem;
  return text;
}

}  // namespace

void PrintGameSummary(const GameRunSummary& s, std::ostream& out) {
  out << "summary:\n"
      << fmt::format("  seed               {}\n", s.seed)
      << fmt::format("  game time          {}\n", Clock(s.gameSeconds))
      << fmt::format("  frames             {} at {} per second\n", s.frames, s.framesPerSecond)
      << fmt::format("  levels reached     {}\n", s.levelReached) << fmt::format("  record             {}\n", s.record)
      << fmt::format("  kills              {}\n", s.kills)
      << fmt::format("  money earned       {:.1f}\n", s.moneyEarned)
      << fmt::format("  money spent        {:.1f}\n", s.moneySpent)
      << fmt::format("  money              {:.1f} at start, {:.1f} at end\n", s.moneyAtStart, s.moneyAtEnd)
      << fmt::format("  gems               {} at start, {} at end\n", s.gemsAtStart, s.gemsAtEnd)
      << fmt::format("  castle falls       {}\n", s.castleFalls)
      << fmt::format("  continues          {}\n", s.continues)
      << fmt::format("  runs started       {}\n", s.runsStarted)
      << fmt::format("  bot                {} field taps, {} button presses, {} towers, {} spells, {} rampages\n",
                     s.fieldTaps, s.buttonPresses, s.towersBuilt, s.spellsCast, s.rampages)
      << fmt::format("  placed             {} of {} mine and poison drags\n", s.placements, s.drags)
      << fmt::format("  warnings, errors   {}, {}\n", s.warnings, s.errors)
      << fmt::format("  ending             {}\n", Ending(s))
      << fmt::format("  wall time          {:.2f} s\n", s.wallSeconds)
      << fmt::format("  speed              {:.0f}x real time\n", Speed(s));
}

nlohmann::ordered_json GameSummaryJson(const GameRunSummary& s) {
  return {
      {"seed", s.seed},
      {"requestedSeconds", s.requestedSeconds},
      {"framesPerSecond", s.framesPerSecond},
      {"frames", s.frames},
      {"gameSeconds", s.gameSeconds},
      {"levelReached", s.levelReached},
      {"record", s.record},
      {"kills", s.kills},
      {"moneyEarned", s.moneyEarned},
      {"moneySpent", s.moneySpent},
      {"moneyAtStart", s.moneyAtStart},
      {"moneyAtEnd", s.moneyAtEnd},
      {"gemsAtStart", s.gemsAtStart},
      {"gemsAtEnd", s.gemsAtEnd},
      {"castleFalls", s.castleFalls},
      {"continues", s.continues},
      {"runsStarted", s.runsStarted},
      {"fieldTaps", s.fieldTaps},
      {"buttonPresses", s.buttonPresses},
      {"towersBuilt", s.towersBuilt},
      {"spellsCast", s.spellsCast},
      {"rampages", s.rampages},
      {"drags", s.drags},
      {"placements", s.placements},
      {"warnings", s.warnings},
      {"errors", s.errors},
      {"unsavedChanges", s.unsavedChanges},
      {"screenshotTaken", s.screenshotTaken},
      {"stoppedBy", s.stopSignal == 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(SignalName(s.stopSignal))},
      {"ending", Ending(s)},
      {"wallSeconds", s.wallSeconds},
      {"speed", Speed(s)},
      {"exitCode", ToInt(GameExitCode(s))},
  };
}

ExitCode GameExitCode(const GameRunSummary& s) {
  if (s.stopSignal == SIGINT) return ExitCode::Interrupted;
  if (s.stopSignal == SIGTERM) return ExitCode::Terminated;
  if (s.errors > 0 || s.unsavedChanges > 0 || !s.screenshotProblem.empty()) return ExitCode::CheckFailed;
  return ExitCode::Ok;
}

}  // namespace app
