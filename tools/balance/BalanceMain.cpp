// bk_balance [--runs N] [--minutes M] [--seed S] [--session-minutes M] [--break-hours H]
//            [--no-upgrades] [--no-boosts] [--no-chests] [--trace] [--taps T] [--assets DIR] [--out FILE]
// Plays the runs in a fresh temporary data folder and writes the report JSON.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "BalanceBot.h"
#include "platform/engine/Debug.h"

namespace {

// Consumes the argument after the flag by moving the caller's i onto it, so the loop's own ++i
// then lands on the next flag. The whole text must parse: "20" passes, "20x" leaves end at the x
// and fails. With nothing after the flag, i and value stay as they were.
bool Number(int argc, char** argv, int& i, double& value) {
  if (i + 1 >= argc) return false;
  char* end = nullptr;
  value = std::strtod(argv[++i], &end);
  return end != nullptr && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  balance::BotOptions options;
  options.assetsDir = BK_BALANCE_ASSETS;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    double value = 0;
    bool ok = true;
    if (arg == "--runs") {
      // The comma runs the assignment even when parsing failed, which is harmless because the !ok
      // check below returns before options is used. The cast drops fractions, so 2.9 gives 2 runs.
      ok = Number(argc, argv, i, value), options.runs = static_cast<int>(value);
    } else if (arg == "--minutes") {
      ok = Number(argc, argv, i, options.maxPlayMinutes);
    } else if (arg == "--seed") {
      ok = Number(argc, argv, i, value), options.seed = static_cast<uint64_t>(value);
    } else if (arg == "--session-minutes") {
      ok = Number(argc, argv, i, options.sessionMinutes);
    } else if (arg == "--break-hours") {
      ok = Number(argc, argv, i, options.breakHours);
    } else if (arg == "--taps") {
      ok = Number(argc, argv, i, value), options.tapsPerSecond = static_cast<float>(value);
    } else if (arg == "--no-upgrades") {
      options.upgrades = false;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--no-chests") {
      options.chests = false;
    } else if (arg == "--no-boosts") {
      options.boosts = false;
    } else if (arg == "--assets" && i + 1 < argc) {
      // As the last argument, the flag fails the i + 1 test and falls through to the final else,
      // which rejects it.
      options.assetsDir = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      ok = false;
    }
    if (!ok) {
      // arg was copied before i moved, so the message names the flag rather than its bad value.
      std::cerr << "bk_balance: bad argument " << arg << "\n";
      return 2;
    }
  }
  engine::Debug::SetConsoleEnabled(false);
  std::string pattern = (std::filesystem::temp_directory_path() / "bk-balance-XXXXXX").string();
  // mkdtemp replaces the six X in place, so pattern must be a writable buffer and holds the real
  // path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "bk_balance: no temporary folder\n";
    return 1;
  }
  options.dataDir = pattern;
  const balance::BotReport report = balance::PlayRuns(options);
  std::filesystem::remove_all(options.dataDir);
  const std::string json = balance::ToJson(report);
  if (out.empty()) {
    std::cout << json << "\n";
  } else {
    std::ofstream file(out);
    file << json << "\n";
  }
  // Checked last so that a failed run still removes its folder and writes its report before
  // exiting with 1; bad arguments exit with 2.
  if (!report.error.empty()) {
    std::cerr << "bk_balance: " << report.error << "\n";
    return 1;
  }
  return 0;
}
