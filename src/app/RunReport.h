// What the main job prints at the end: the summary, the checks behind the verdict line,
// the same as JSON for --report, and the exit code they lead to.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/ExitCodes.h"
#include "app/FrameworkRun.h"

namespace app {

struct Check {
  std::string name;  // what should hold, e.g. "no error was logged"
  bool held = false;
  std::string failure;  // what happened instead, when it did not hold
};

// The checks that apply to this run (the calendar check needs two simulated seconds).
std::vector<Check> RunChecks(const FrameworkRunSummary& summary);

// One plain line: every check held, or which did not; says so when a signal stopped the run.
std::string VerdictLine(const FrameworkRunSummary& summary);

void PrintSummary(const FrameworkRunSummary& summary, std::ostream& out);

nlohmann::ordered_json SummaryJson(const FrameworkRunSummary& summary);

// 130/143 for a stop by signal, else 1 when a check did not hold, else 0.
ExitCode ExitCodeFor(const FrameworkRunSummary& summary);

// Writes `text` to a temporary file beside `file` and renames it over `file`, so readers
// see the old content or the new, never a part. Returns the error, if any.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

}  // namespace app
