// What the game run prints at the end: the summary (the same seed gives the same text, apart
// from the last two lines, wall time and speed), the same as JSON for --report, and the exit code.
#pragma once

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

#include "app/ExitCodes.h"
#include "app/GameRun.h"

namespace app {

void PrintGameSummary(const GameRunSummary& summary, std::ostream& out);

nlohmann::ordered_json GameSummaryJson(const GameRunSummary& summary);

// 130/143 for a stop by signal; 1 when an error was logged, the field picture failed or saved
// data did not reach the disk; else 0.
ExitCode GameExitCode(const GameRunSummary& summary);

}  // namespace app
