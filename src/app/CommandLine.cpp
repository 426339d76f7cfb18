/*
 * Turns the program's arguments into either a filled command line with code 0, or no command line
 * and the exit code to end with. CLI11 handles the syntax, the conflicts between options and the
 * simple ranges. Times, seeds and run counts arrive as text and are checked afterwards by the
 * parsers here, which set the limits and word the errors. The first check that fails ends the
 * parse with a message on the error stream.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <ostream>

#include "app/ExitCodes.h"

#ifndef BK_VERSION
// Used when the build does not define a version itself.
#define BK_VERSION "unversioned"
#endif

namespace app {
namespace {

constexpr std::string_view kEnvironmentHelp =
    "Environment:\n"
    "  BRINDLEKEEP_ASSETS  assets folder when --assets is not given\n"
    "  XDG_DATA_HOME       data folder is $XDG_DATA_HOME/brindlekeep when --data-dir is not given\n"
    "                      (else ~/.local/share/brindlekeep)\n";

std::string Footer() {
  return fmt::format(
      "\nAssets are looked for in this order: --assets, then BRINDLEKEEP_ASSETS, then\n"
      "<program dir>/../share/brindlekeep.\n"
      "Progress goes to stderr, the summary to stdout.\n\n{}\n{}",
      kEnvironmentHelp, kExitCodeHelp);
}

// Returns the exit code so that a caller can print the message and build its failed result in one
// expression.
int UsageError(std::ostream& err, const std::string& message) {
  err << message << "\nRun with --help for more information.\n";
  return ToInt(ExitCode::Usage);
}

}  // namespace

std::string_view ProgramVersion() { return BK_VERSION; }

// Converts a flag's text to seconds, with `scale` as the seconds per unit of the flag. The limit
// is tested after scaling but reported in the flag's own unit: for --minutes, 44640 * 60 = 2678400
// passes and 44641 is refused as outside 0 to 44640. `error` is written only on failure.
std::optional<double> ParseSeconds(std::string_view text, std::string& error, std::string_view flag, double scale) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12s" would read as 12 without
  // the test on `end`. Empty text and numbers too large for a double fail through `ec`.
  if (ec != std::errc() || end != text.data() + text.size()) {
    error = fmt::format("{}: \"{}\" is not a number", flag, text);
    return std::nullopt;
  }
  // from_chars accepts "inf" and "nan". A nan would make both comparisons of the range check false
  // and so pass as a valid time.
  if (!std::isfinite(value)) {
    error = fmt::format("{}: {} is not a finite number", flag, text);
    return std::nullopt;
  }
  if (value < 0 || value * scale > kMaxSeconds) {
    error = fmt::format("{}: {} is outside 0 to {} (31 days)", flag, text, kMaxSeconds / scale);
    return std::nullopt;
  }
  return value * scale;
}

std::optional<uint64_t> ParseSeed(std::string_view text, std::string& error) {
  uint64_t value = 0;
  // Signs, spaces and empty text are refused here. 2^64 consists of digits only but overflows,
  // which `ec` reports.
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!digitsOnly || ec != std::errc() || end != text.data() + text.size()) {
    error = fmt::format("--seed: \"{}\" is not a whole number from 0 to {}", text, UINT64_MAX);
    return std::nullopt;
  }
  return value;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App cli{
      "Brindlekeep: a seeded bot plays the battle headless for a stretch of game time, as fast as the CPU allows, "
      "and reports how far it got (--framework-report: boot the framework alone and report on it)",
      "brindlekeep"};
  cli.footer(Footer());
  cli.set_version_flag("--version", std::string("brindlekeep ") + BK_VERSION);
  CommandLine line;
  // CLI11 writes into these strings during the parse, so they must outlive it. One still empty
  // afterwards counts as not given.
  std::string seconds;
  std::string minutes;
  std::string at;
  std::string seed = "0";
  std::string dataDir;
  // default_str changes only the help text. The real default is picked after the parse, because it
  // depends on --framework-report.
  auto* secondsOption = cli.add_option("--seconds", seconds, "Game (simulated) seconds to run, 0 to 2678400 (31 days)")
                            ->type_name("SECONDS")
                            ->default_str("1800 (30 minutes); 60 with --framework-report");
  cli.add_option("--minutes", minutes, "Game minutes to run, 0 to 44640 (31 days); instead of --seconds")
      ->type_name("MINUTES")
      ->excludes(secondsOption);
  auto* framework = cli.add_flag("--framework-report", line.frameworkReport,
                                 "Boot the framework alone (no battle) and report its start-up, calendar and store");
  // The check's own description is blanked since the option's text already states the range.
  cli.add_option("--fps", line.run.framesPerSecond, "Simulated frames per second, 1 to 1000")
      ->type_name("N")
      ->check(CLI::Range(1, 1000).description(""))
      ->capture_default_str();
  cli.add_option("--data-dir", dataDir, "Folder of the saved data")
      ->type_name("DIR")
      ->default_str("$XDG_DATA_HOME/brindlekeep, else ~/.local/share/brindlekeep");
  cli.add_option("--assets,--assets-dir", line.assetsFlag, "Folder of the packaged assets")
      ->type_name("DIR")
      ->default_str("$BRINDLEKEEP_ASSETS, else <program dir>/../share/brindlekeep");
  cli.add_option("--seed", seed, "Seed of the engine's random generator and of the bot, 0 to 2^64-1")
      ->type_name("N")
      ->capture_default_str();
  cli.add_option("--report", line.reportFile, "Also write the summary as JSON to this file")->type_name("FILE.json");
  std::string runs;
  auto* runsOption = cli.add_option("--runs", runs,
                                    "Play N runs over the seeds seed, seed+1, ... (each on a new data folder) and "
                                    "print the spread of levels, records and game time, 1 to 10000")
                         ->type_name("N");
  auto* noUpgrades = cli.add_flag("--no-upgrades", line.noUpgrades,
                                  "The bot buys no upgrades or research between runs and takes no income or boosts");
  auto* quiet = cli.add_flag("--quiet", line.quiet, "Print no progress: only the summary, and errors on stderr");
  cli.add_flag("--verbose", line.run.verbose,
               "With --framework-report: print every framework and SDK bridge log line as progress")
      ->excludes(quiet);

  auto* screenshot = cli.add_option("--screenshot", line.screenshotFile,
                                    "With --show: draw that UI item headless at 1080x1920 into this PNG and exit; "
                                    "with --at: a picture of the field during the game run")
                         ->type_name("FILE.png");
  auto* atOption = cli.add_option("--at", at, "Game seconds into the run at which --screenshot pictures the field")
                       ->type_name("SECONDS");
  auto* show = cli.add_option("--show", line.showItem, "UI package item to draw: ui://Package/Item or Package/Item")
                   ->type_name("ITEM");
  auto* text =
      cli.add_option("--text", line.showText, "Text (a toast's message) of the --show item")->type_name("TEXT");
  auto* dialog =
      cli.add_option("--open-dialog", line.openDialog, "Dialog class to open for the --screenshot")->type_name("NAME");
  auto* toast = cli.add_option("--toast", line.toasts, "Toast to show for the --screenshot (repeat to stack them)")
                    ->type_name("TEXT");
  auto* language =
      cli.add_option("--language", line.language, "Language code of the --screenshot (e.g. zh)")->type_name("CODE");
  auto* frames = cli.add_option("--frames", line.frames, "Frames of 1/60 s stepped before the --screenshot")
                     ->type_name("N")
                     ->check(CLI::Range(0, 6000))
                     ->capture_default_str();
  // needs works in one direction: --show demands --screenshot, but not the reverse. What
  // --screenshot itself demands is one of several options, which needs cannot express, so that is
  // checked after the parse.
  show->needs(screenshot);
  atOption->needs(screenshot);
  atOption->excludes(show);
  atOption->excludes(framework);
  runsOption->excludes(framework);
  runsOption->excludes(atOption);
  noUpgrades->excludes(framework);
  text->needs(show);
  // These four shape a UI picture of their own, so they are refused both with --show and with the
  // field picture of --at.
  for (auto* option : {dialog, toast, language, frames}) {
    option->needs(screenshot);
    option->excludes(show);
    option->excludes(atOption);
  }

  auto* window =
      cli.add_flag("--window", line.window, "Play in a desktop window (the default with a display and a terminal)");
  auto* headless = cli.add_flag("--headless", line.headless, "Never open a window: run the headless job");
  // One call covers both directions, as CLI11 makes an exclusion mutual.
  window->excludes(headless);
  window->excludes(screenshot);
  cli.add_option("--window-view", line.windowView, "What the window shows first: menu, battle or dialog")
      ->type_name("VIEW")
      ->needs(window);
  cli.add_option("--window-frames", line.windowFrames, "Close the window after this many frames (0: when closed)")
      ->check(CLI::NonNegativeNumber)
      ->needs(window);
  cli.add_option("--window-shot", line.windowShot, "After the last frame, save the window as this PNG")
      ->type_name("FILE.png")
      ->needs(window);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version also arrive as exceptions: exit prints them to `out` and returns 0. For
    // real errors CLI11's own code is replaced by the program's usage code.
    const int code = cli.exit(e, out, err);
    return {std::nullopt, code == 0 ? 0 : ToInt(ExitCode::Usage)};
  }
  std::string error;
  // The optional starts filled, so it can be empty below only after a failed ParseSeconds.
  // --seconds and --minutes exclude each other, so at most one replaces the default; --minutes 30
  // gives 1800.
  std::optional<double> parsedSeconds = line.frameworkReport ? kDefaultFrameworkSeconds : kDefaultGameSeconds;
  if (!seconds.empty()) parsedSeconds = ParseSeconds(seconds, error);
  if (!minutes.empty()) parsedSeconds = ParseSeconds(minutes, error, "--minutes", 60);
  if (!parsedSeconds) return {std::nullopt, UsageError(err, error)};
  if (!line.screenshotFile.empty() && line.showItem.empty() && line.openDialog.empty() && line.toasts.empty() &&
      at.empty()) {
    return {std::nullopt, UsageError(err,
                                     "--screenshot requires --show ITEM, --open-dialog NAME or --toast TEXT (the UI), "
                                     "or --at SECONDS (the field)")};
  }
  if (!at.empty()) {
    const auto parsedAt = ParseSeconds(at, error, "--at");
    if (!parsedAt) return {std::nullopt, UsageError(err, error)};
    // Needs the final run length, so it follows the parsing of --seconds and --minutes. A picture
    // exactly at the end is allowed: --at 60 passes for a run of 60 seconds.
    if (*parsedAt > *parsedSeconds) {
      return {std::nullopt, UsageError(err, fmt::format("--at: {} is past the end of the run ({} game seconds)", at,
                                                        *parsedSeconds))};
    }
    line.screenshotAt = *parsedAt;
  }
  const auto parsedSeed = ParseSeed(seed, error);
  if (!parsedSeed) return {std::nullopt, UsageError(err, error)};
  if (!runs.empty()) {
    // ParseSeed serves as a general whole-number parser here. Its message names --seed, so the
    // text in `error` is dropped and a --runs message written instead.
    const auto parsedRuns = ParseSeed(runs, error);
    if (!parsedRuns || *parsedRuns < 1 || *parsedRuns > static_cast<uint64_t>(kMaxRuns)) {
      return {std::nullopt,
              UsageError(err, fmt::format("--runs: \"{}\" is not a whole number from 1 to {}", runs, kMaxRuns))};
    }
    // The last seed used is seed + runs - 1. Comparing against the maximum minus that offset keeps
    // the test itself from overflowing: a seed of 2^64-3 allows 3 runs, the last at 2^64-1, and a
    // fourth is refused. The offset cannot wrap, as runs is at least 1 by now.
    if (*parsedSeed > UINT64_MAX - (*parsedRuns - 1)) {
      return {std::nullopt, UsageError(err, fmt::format("--runs: seeds {} to {} + {} pass 2^64-1", *parsedSeed,
                                                        *parsedSeed, *parsedRuns - 1))};
    }
    line.runs = static_cast<int32_t>(*parsedRuns);
  }
  // A wrong folder is reported before any game time is played. A bare file name has an empty
  // parent path, which would not pass as a folder, so "." stands for it.
  if (!line.reportFile.empty()) {
    const auto folder =
        line.reportFile.parent_path().empty() ? std::filesystem::path(".") : line.reportFile.parent_path();
    std::error_code ec;
    // With the error_code overload a path that cannot be examined yields false and is refused like
    // a missing folder, rather than throwing.
    if (!std::filesystem::is_directory(folder, ec)) {
      return {std::nullopt, UsageError(err, fmt::format("--report: folder {} does not exist", folder.string()))};
    }
  }
  // Copied only once every check has passed. dataDir stays empty when the flag was not given.
  line.run.seconds = *parsedSeconds;
  line.run.seed = *parsedSeed;
  line.run.dataDir = dataDir;
  return {std::move(line), 0};
}

}  // namespace app
