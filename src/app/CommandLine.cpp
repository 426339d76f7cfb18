#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <ostream>

#include "app/ExitCodes.h"

#ifndef BK_VERSION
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
      "Progress goes to stderr, the summary and its verdict line to stdout.\n\n{}\n{}",
      kEnvironmentHelp, kExitCodeHelp);
}

int UsageError(std::ostream& err, const std::string& message) {
  err << message << "\nRun with --help for more information.\n";
  return ToInt(ExitCode::Usage);
}

}  // namespace

std::string_view ProgramVersion() { return BK_VERSION; }

std::optional<double> ParseSeconds(std::string_view text, std::string& error) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    error = fmt::format("--seconds: \"{}\" is not a number", text);
    return std::nullopt;
  }
  if (!std::isfinite(value)) {
    error = fmt::format("--seconds: {} is not a finite number", text);
    return std::nullopt;
  }
  if (value < 0 || value > kMaxSeconds) {
    error = fmt::format("--seconds: {} is outside 0 to {} (31 days)", text, kMaxSeconds);
    return std::nullopt;
  }
  return value;
}

std::optional<uint64_t> ParseSeed(std::string_view text, std::string& error) {
  uint64_t value = 0;
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!digitsOnly || ec != std::errc() || end != text.data() + text.size()) {
    error = fmt::format("--seed: \"{}\" is not a whole number from 0 to {}", text, UINT64_MAX);
    return std::nullopt;
  }
  return value;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App cli{"Brindlekeep: boots the framework headless for a number of simulated seconds and reports what it did",
               "brindlekeep"};
  cli.footer(Footer());
  cli.set_version_flag("--version", std::string("brindlekeep ") + BK_VERSION);
  CommandLine line;
  std::string seconds = "60";
  std::string seed = "0";
  std::string dataDir;
  cli.add_option("--seconds", seconds, "Simulated seconds to run, 0 to 2678400 (31 days)")
      ->type_name("SECONDS")
      ->capture_default_str();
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
  cli.add_option("--seed", seed, "Seed of the engine's random generator, 0 to 2^64-1")
      ->type_name("N")
      ->capture_default_str();
  cli.add_option("--report", line.reportFile, "Also write the summary as JSON to this file")->type_name("FILE.json");
  auto* quiet = cli.add_flag("--quiet", line.quiet, "Print no progress: only the summary, and errors on stderr");
  cli.add_flag("--verbose", line.run.verbose, "Print every framework and SDK bridge log line as progress")
      ->excludes(quiet);

  auto* screenshot = cli.add_option("--screenshot", line.screenshotFile,
                                    "Draw the --show item headless at 1080x1920 into this PNG and exit")
                         ->type_name("FILE.png");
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
  show->needs(screenshot);
  text->needs(show);
  for (auto* option : {dialog, toast, language, frames}) {
    option->needs(screenshot);
    option->excludes(show);
  }

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = cli.exit(e, out, err);
    return {std::nullopt, code == 0 ? 0 : ToInt(ExitCode::Usage)};
  }
  if (!line.screenshotFile.empty() && line.showItem.empty() && line.openDialog.empty() && line.toasts.empty()) {
    return {std::nullopt, UsageError(err, "--screenshot requires --show, --open-dialog or --toast")};
  }
  std::string error;
  const auto parsedSeconds = ParseSeconds(seconds, error);
  if (!parsedSeconds) return {std::nullopt, UsageError(err, error)};
  const auto parsedSeed = ParseSeed(seed, error);
  if (!parsedSeed) return {std::nullopt, UsageError(err, error)};
  if (!line.reportFile.empty()) {
    const auto folder =
        line.reportFile.parent_path().empty() ? std::filesystem::path(".") : line.reportFile.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      return {std::nullopt, UsageError(err, fmt::format("--report: folder {} does not exist", folder.string()))};
    }
  }
  line.run.seconds = *parsedSeconds;
  line.run.seed = *parsedSeed;
  line.run.dataDir = dataDir;
  return {std::move(line), 0};
}

}  // namespace app
