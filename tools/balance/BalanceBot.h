// A player between and during runs, through the meta game's public operations: it collects
// the idle income (doubled), buys the cheapest line upgrade or research it can pay, takes both
// boosts at the start of a run, taps the foremost enemy twice a second, and restarts when the
// castle falls; it takes the chests' gold too. Every `sessionMinutes` of play it leaves the game for `breakHours`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace balance {

struct BotOptions {
  uint64_t seed = 1;
  int32_t runs = 20;
  // Stop early once this much game time was played (0: no limit).
  double maxPlayMinutes = 0;
  double sessionMinutes = 60;
  double breakHours = 8;
  bool upgrades = true;
  bool boosts = true;
  // Taps chests and takes their gold with the rewarded button.
  bool chests = true;
  // Prints the battle every 5 s to stderr.
  bool trace = false;
  // A casual player's taps, on a boss when there is one, else on the enemy nearest the castle.
  float tapsPerSecond = 3;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
};

struct RunRecord {
  int32_t run = 0;
  double startMinutes = 0;  // game time played before this run
  double gameSeconds = 0;   // scaled time of the run
  double realSeconds = 0;   // unscaled time of the run
  int32_t level = 0;        // levels completed when the castle fell
  int32_t record = 0;       // best so far
  double moneyEnd = 0;
  int32_t gems = 0;
  int32_t offlineCollected = 0;
  std::vector<int32_t> lineLevels;
  std::vector<int32_t> researchLevels;
  int32_t purchases = 0;
  int32_t chests = 0;
};

struct BotReport {
  BotOptions options;
  std::vector<RunRecord> runs;
  std::string error;
};

BotReport PlayRuns(const BotOptions& options);
std::string ToJson(const BotReport& report);

}  // namespace balance
