/*
 * Turns the results of finished game runs into text, JSON and an exit code. One run goes through
 * PrintGameSummary or GameSummaryJson; a batch over several seeds goes through PrintRunSpread or
 * RunSpreadJson, which add the median, lowest and highest of the main figures. The text and JSON
 * forms share the helpers for speed, ending and first-run length, so both report the same values.
 * Nothing here changes a summary.
 */
#include "app/GameReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <vector>

#include "app/StopSignals.h"

namespace app {
namespace {

std::string Clock(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{}:{:02} ({:.2f} s)", whole / 60, whole % 60, seconds);
}

double Speed(const GameRunSummary& s) { return s.wallSeconds > 0 ? s.gameSeconds / s.wallSeconds : 0; }

// The first clause says whether a signal cut the run short; the others are added in either case.
// They use the same three conditions that make GameExitCode return CheckFailed, so the line names
// each reason for that code. Keep the two in step.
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

std::string Short(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// Median (the middle two averaged), lowest and highest.
struct Spread {
  double median = 0;
  double lowest = 0;
  double highest = 0;
};

// `pick` chooses the figure to compare, and each is widened to double so that counts and times
// share this code.
template <typename Pick>
Spread SpreadOf(const std::vector<GameRunSummary>& runs, Pick pick) {
  std::vector<double> values;
  for (const GameRunSummary& run : runs) values.push_back(static_cast<double>(pick(run)));
  // Without values there is no front or back to read; the spread is then all zeros.
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // Four values 3, 4, 8, 9 average indexes 1 and 2 to 6; with five, index 2 is taken as it is.
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

// Whole values print without a decimal: 6 gives "6" and 6.5 gives "6.5". A median of whole counts
// is whole or ends in .5, so one decimal loses nothing. The value must fit in 64 bits for the
// cast.
std::string Number(double value) {
  return value == static_cast<double>(static_cast<int64_t>(value)) ? fmt::format("{}", static_cast<int64_t>(value))
                                                                   : fmt::format("{:.1f}", value);
}

std::string Lives(const GameRunSummary& s) {
  int32_t falls = 0;
  for (const RunLife& life : s.lives) falls += life.fell ? 1 : 0;
  return fmt::format("{} run{}, {} ended by a castle fall", s.lives.size(), s.lives.size() == 1 ? "" : "s", falls);
}

std::string Meta(const GameRunSummary& s) {
  const MetaCounts& m = s.meta;
  return fmt::format("{} line upgrades, {} research, {} research cuts, {} idle collects ({} money), {} boosts",
                     m.lineUpgrades, m.research, m.researchCuts, m.idleCollects, m.idleMoney, m.boosts);
}

// Each inner pair starts with a string, so the JSON library builds an object, and the ordered type
// keeps the keys as written.
nlohmann::ordered_json SpreadJson(const Spread& spread) {
  return {{"median", spread.median}, {"lowest", spread.lowest}, {"highest", spread.highest}};
}

}  // namespace

// Length of the first life that ended in a castle fall, passing over earlier ones that did not.
// With lives 0 to 300 (no fall) and 300 to 450 (fell) the result is 150. When no castle fell, the
// whole game time stands in, so in a batch such a run counts as at least that long.
double FirstRunSeconds(const GameRunSummary& s) {
  for (const RunLife& life : s.lives) {
    if (life.fell) return life.endSeconds - life.startSeconds;
  }
  return s.gameSeconds;
}

// Values start 19 characters after the indent; a new line needs its name padded to that width.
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
      << fmt::format("  continues          {}\n", s.continues) << fmt::format("  restarts           {}\n", s.restarts)
      << fmt::format("  runs started       {}\n", s.runsStarted)
      << fmt::format("  bot                {} field taps, {} button presses, {} towers, {} spells, {} rampages\n",
                     s.fieldTaps, s.buttonPresses, s.towersBuilt, s.spellsCast, s.rampages)
      << fmt::format("  placed             {} of {} mine and poison drags\n", s.placements, s.drags)
      << fmt::format("  runs               {}; the first lasted {}\n", Lives(s), Short(FirstRunSeconds(s)))
      << fmt::format("  meta               {}\n", Meta(s))
      << fmt::format("  warnings, errors   {}, {}\n", s.warnings, s.errors)
      << fmt::format("  ending             {}\n", Ending(s))
      << fmt::format("  wall time          {:.2f} s\n", s.wallSeconds)
      << fmt::format("  speed              {:.0f}x real time\n", Speed(s));
}

// Starts as an explicit array so that a run without lives gives [] and not null.
static nlohmann::ordered_json LivesJson(const GameRunSummary& s) {
  nlohmann::ordered_json lives = nlohmann::ordered_json::array();
  for (const RunLife& life : s.lives) {
    lives.push_back({{"startSeconds", life.startSeconds},
                     {"endSeconds", life.endSeconds},
                     {"level", life.level},
                     {"record", life.record},
                     {"castleFell", life.fell},
                     {"restarted", life.restarted},
                     {"purchases", life.purchases},
                     {"moneyLeft", life.moneyLeft},
                     {"lineLevels", life.lineLevels},
                     {"researchLevels", life.researchLevels}});
  }
  return lives;
}

// Times and money are written unrounded, unlike the printed summary. "stoppedBy" is null when no
// signal came; both of its branches are wrapped as JSON so that the conditional has a single type.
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
      {"restarts", s.restarts},
      {"runsStarted", s.runsStarted},
      {"fieldTaps", s.fieldTaps},
      {"buttonPresses", s.buttonPresses},
      {"towersBuilt", s.towersBuilt},
      {"spellsCast", s.spellsCast},
      {"rampages", s.rampages},
      {"drags", s.drags},
      {"placements", s.placements},
      {"firstRunSeconds", FirstRunSeconds(s)},
      {"meta",
       {{"lineUpgrades", s.meta.lineUpgrades},
        {"research", s.meta.research},
        {"researchCuts", s.meta.researchCuts},
        {"idleCollects", s.meta.idleCollects},
        {"idleMoney", s.meta.idleMoney},
        {"boosts", s.meta.boosts}}},
      {"runs", LivesJson(s)},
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

// The heading takes the seed range from the first and last entry and the game time from the first,
// so it expects runs in seed order with the same requested length.
void PrintRunSpread(const std::vector<GameRunSummary>& runs, std::ostream& out) {
  if (runs.empty()) return;
  out << fmt::format("runs: {} seeds from {} to {}, {} of game time each\n", runs.size(), runs.front().seed,
                     runs.back().seed, Short(runs.front().requestedSeconds))
      << "  seed                 levels  record  first run  castle falls  game time   wall time\n";
  double wall = 0;
  double game = 0;
  for (const GameRunSummary& s : runs) {
    // The widths match the heading printed above. Twenty columns hold the longest 64-bit unsigned
    // seed.
    out << fmt::format("  {:<20} {:>6}  {:>6}  {:>9}  {:>12}  {:>9}  {:>8.2f} s\n", s.seed, s.levelReached, s.record,
                       Short(FirstRunSeconds(s)), s.castleFalls, Short(s.gameSeconds), s.wallSeconds);
    wall += s.wallSeconds;
    game += s.gameSeconds;
  }
  const Spread levels = SpreadOf(runs, [](const GameRunSummary& s) { return s.levelReached; });
  const Spread records = SpreadOf(runs, [](const GameRunSummary& s) { return s.record; });
  const Spread time = SpreadOf(runs, [](const GameRunSummary& s) { return s.gameSeconds; });
  const Spread first = SpreadOf(runs, [](const GameRunSummary& s) { return FirstRunSeconds(s); });
  const Spread falls = SpreadOf(runs, [](const GameRunSummary& s) { return s.castleFalls; });
  // Name padded to 18 plus a space, which lines these up with the two lines written by hand at the
  // end.
  const auto levelLine = [&out](const char* name, const Spread& v) {
    out << fmt::format("  {:<18} {}, {}, {}\n", name, Number(v.median), Number(v.lowest), Number(v.highest));
  };
  const auto timeLine = [&out](const char* name, const Spread& v) {
    out << fmt::format("  {:<18} {}, {}, {}\n", name, Short(v.median), Short(v.lowest), Short(v.highest));
  };
  out << "spread (median, lowest, highest):\n";
  levelLine("levels reached", levels);
  levelLine("record", records);
  timeLine("game time", time);
  timeLine("first run", first);
  levelLine("castle falls", falls);
  // Not zero, because an empty list returned at the top.
  const double n = static_cast<double>(runs.size());
  // Wall time is the sum of the runs' own times. Speed is total over total, not the mean of the
  // speeds: 1800 s played in 3 s and again in 6 s give 3600 / 9 = 400x, where the mean would be
  // 450x.
  out << fmt::format("  wall time          {:.2f} s, {:.2f} s per run\n", wall, wall / n)
      << fmt::format("  speed              {:.0f}x real time per run\n", wall > 0 ? game / wall : 0.0);
}

// Unlike the printed form, an empty list still gives a full object: no runs, zero spreads, speed 0
// and exit code 0.
nlohmann::ordered_json RunSpreadJson(const std::vector<GameRunSummary>& runs) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  double wall = 0;
  double game = 0;
  for (const GameRunSummary& s : runs) {
    list.push_back(GameSummaryJson(s));
    wall += s.wallSeconds;
    game += s.gameSeconds;
  }
  return {{"runs", list},
          {"spread",
           {{"levelReached", SpreadJson(SpreadOf(runs, [](const GameRunSummary& s) { return s.levelReached; }))},
            {"record", SpreadJson(SpreadOf(runs, [](const GameRunSummary& s) { return s.record; }))},
            {"gameSeconds", SpreadJson(SpreadOf(runs, [](const GameRunSummary& s) { return s.gameSeconds; }))},
            {"firstRunSeconds", SpreadJson(SpreadOf(runs, [](const GameRunSummary& s) { return FirstRunSeconds(s); }))},
            {"castleFalls", SpreadJson(SpreadOf(runs, [](const GameRunSummary& s) { return s.castleFalls; }))},
            {"wallSeconds", wall},
            {"speed", wall > 0 ? game / wall : 0.0}}},
          {"exitCode", ToInt(RunSpreadExitCode(runs))}};
}

// A signal code wins at once, even after a failed check, while a failed check is remembered past
// later good runs. Ok, CheckFailed, Ok gives 1; CheckFailed, Interrupted gives 130.
ExitCode RunSpreadExitCode(const std::vector<GameRunSummary>& runs) {
  ExitCode worst = ExitCode::Ok;
  for (const GameRunSummary& s : runs) {
    const ExitCode code = GameExitCode(s);
    if (code == ExitCode::Interrupted || code == ExitCode::Terminated) return code;
    if (code != ExitCode::Ok) worst = code;
  }
  return worst;
}

// Signals are tested first, so a run stopped by SIGINT with two errors logged returns 130, not 1.
// Any other signal number falls through to the checks. Castle falls play no part in the result.
ExitCode GameExitCode(const GameRunSummary& s) {
  if (s.stopSignal == SIGINT) return ExitCode::Interrupted;
  if (s.stopSignal == SIGTERM) return ExitCode::Terminated;
  if (s.errors > 0 || s.unsavedChanges > 0 || !s.screenshotProblem.empty()) return ExitCode::CheckFailed;
  return ExitCode::Ok;
}

}  // namespace app
