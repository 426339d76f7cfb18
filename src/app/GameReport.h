// What the game run prints at the end: the summary (the same seed gives the same text, apart
// from the last two lines, wall time and speed), the same as JSON for --report, and the exit code.
#pragma once

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <vector>

#include "app/ExitCodes.h"
#include "app/GameRun.h"

namespace app {

void PrintGameSummary(const GameRunSummary& summary, std::ostream& out);

nlohmann::ordered_json GameSummaryJson(const GameRunSummary& summary);

// --runs: one line per run, then the spread (median, lowest, highest) of the levels reached,
// the records, the game time and the first run's length; the same seeds give the same text
// apart from the lines of wall time and speed.
void PrintRunSpread(const std::vector<GameRunSummary>& runs, std::ostream& out);

// {"runs": [each run's summary], "spread": {...}}.
nlohmann::ordered_json RunSpreadJson(const std::vector<GameRunSummary>& runs);

// The worst of the runs' exit codes (a stop by signal first).
ExitCode RunSpreadExitCode(const std::vector<GameRunSummary>& runs);

// Game seconds until the castle first fell; the whole game time when it never did.
double FirstRunSeconds(const GameRunSummary& summary);

// 130/143 for a stop by signal; 1 when an error was logged, the field picture failed or saved
// data did not reach the disk; else 0.
ExitCode GameExitCode(const GameRunSummary& summary);

}  // namespace app
