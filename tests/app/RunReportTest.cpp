// The verdict, the exit code and the JSON report drawn from a run's summary.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RunReport.h"
#include "support/RuntimeFixture.h"

namespace {

// Turns hand-filled run summaries into a verdict, an exit code, printed text and JSON, without
// running the framework. GoodRun() supplies a summary in which all four checks hold; each test
// changes only the fields it is about, so a different result comes from that change. The verdict
// table covers single failures, combined failures and stops by signal. The last two tests leave
// summaries aside and check that a report file is either replaced completely or left untouched,
// with no stray temporary file.
app::FrameworkRunSummary GoodRun() {
  app::FrameworkRunSummary s;
  s.requestedSeconds = 40;
  s.simulatedSeconds = 40;
  // Matches the 40 seconds above at 60 frames each.
  s.frames = 2400;
  s.playerStarted = true;
  s.clockSet = true;
  // A warning is present on purpose: it must not count against the verdict.
  s.warnings = 1;
  return s;
}

// The spoil function is a plain function pointer, so the lambdas in the table must not capture
// anything.
struct VerdictCase {
  const char* name;
  void (*spoil)(app::FrameworkRunSummary&);
  const char* verdict;
  int exitCode;
};
// GoogleTest prints a failing case through this, so its readable name appears in place of raw
// bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

// Each case spoils a new GoodRun(), so changes do not add up from one case to the next.
TEST_P(Verdict, SaysWhatDidNotHoldAndExitsAccordingly) {
  auto summary = GoodRun();
  GetParam().spoil(summary);
  EXPECT_EQ(app::VerdictLine(summary), GetParam().verdict);
  EXPECT_EQ(app::ToInt(app::ExitCodeFor(summary)), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Verdict,
    ::testing::Values(
        VerdictCase{"all held", [](app::FrameworkRunSummary&) {}, "verdict: all 4 checks held", 0},
        VerdictCase{"no clock", [](app::FrameworkRunSummary& s) { s.clockSet = false; },
                    "verdict: 1 of 4 checks did not hold: the calendar got no server time", 1},
        VerdictCase{"too short to ask the calendar",
                    [](app::FrameworkRunSummary& s) {
                      // A run this short ends before an answer from the calendar can be expected.
                      // The clock check is left out, not failed, so the total falls from 4 to 3
                      // although clockSet is false.
                      s.simulatedSeconds = 1;
                      s.clockSet = false;
                    },
                    "verdict: all 3 checks held", 0},
        VerdictCase{"errors and unsaved data",
                    [](app::FrameworkRunSummary& s) {
                      s.errors = 2;
                      s.unsavedChanges = 1;
                    },
                    "verdict: 2 of 4 checks did not hold: 2 errors were logged (shown on stderr); "
                    "1 change to saved data did not reach the disk",
                    1},
        VerdictCase{"no player", [](app::FrameworkRunSummary& s) { s.playerStarted = false; },
                    "verdict: 1 of 4 checks did not hold: the player object was not created", 1},
        VerdictCase{"SIGINT",
                    [](app::FrameworkRunSummary& s) {
                      s.stopSignal = SIGINT;
                      // Ending before the requested 40 seconds is not a failed check when a signal
                      // caused it. The exit code is then 128 + 2 = 130.
                      s.simulatedSeconds = 12.5;
                    },
                    "verdict: stopped by SIGINT after 12.50 of 40 simulated seconds; so far all 4 checks held", 130},
        VerdictCase{"SIGTERM with an error",
                    [](app::FrameworkRunSummary& s) {
                      s.stopSignal = SIGTERM;
                      // The signal decides the exit code even when a check failed: 128 + 15 = 143,
                      // not 1. The failed check still appears in the verdict.
                      s.errors = 1;
                    },
                    "verdict: stopped by SIGTERM after 40.00 of 40 simulated seconds; 1 of 4 checks did not "
                    "hold: 1 error was logged (shown on stderr)",
                    143}));

TEST(RunReport, SummaryShowsTheSeedTheCountsAndEndsWithTheVerdict) {
  auto summary = GoodRun();
  summary.seed = 987654321;
  summary.calendarRequests = 2;
  summary.serverTime = 1'700'000'000;
  std::ostringstream out;
  app::PrintSummary(summary, out);
  const std::string text = out.str();
  EXPECT_NE(text.find("  seed               987654321\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  calendar requests  2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  server time        1700000000 (2023-11-14 22:13:20 UTC)\n"), std::string::npos) << text;
  // Takes everything from the last "verdict:" to the end, so any text printed after the verdict
  // would fail the comparison.
  EXPECT_EQ(text.substr(text.rfind("verdict:")), "verdict: all 4 checks held\n");
}

TEST(RunReport, JsonCarriesTheCountsChecksAndStop) {
  auto summary = GoodRun();
  // The largest seed shows that the report keeps it as an integer; a double would round it to
  // 2^64.
  summary.seed = UINT64_MAX;
  summary.calendarAnswers = 3;
  summary.stopSignal = SIGTERM;
  summary.unsavedChanges = 2;
  const auto json = app::SummaryJson(summary);
  EXPECT_EQ(json["seed"].get<uint64_t>(), UINT64_MAX);
  EXPECT_EQ(json["calendarAnswers"], 3);
  EXPECT_EQ(json["stoppedBy"], "SIGTERM");
  EXPECT_EQ(json["exitCode"], 143);
  EXPECT_EQ(json["allChecksHeld"], false);
  ASSERT_EQ(json["checks"].size(), 4u);
  // The position in the array is part of what is tested: the check on saved data comes last of the
  // four.
  EXPECT_EQ(json["checks"][3]["name"], "saved data reached the disk");
  EXPECT_EQ(json["checks"][3]["failure"], "2 changes to saved data did not reach the disk");
  // A check that held carries no failure key at all, not an empty text.
  EXPECT_FALSE(json["checks"][0].contains("failure"));
  EXPECT_TRUE(app::SummaryJson(GoodRun())["stoppedBy"].is_null());
}

TEST(RunReport, FileIsReplacedWholeAndNoTemporaryFileStays) {
  bktest::TempDir dir;
  const auto file = dir.path() / "report.json";
  std::ofstream(file) << "old report";
  EXPECT_EQ(app::WriteFileAtomically(file, "{\"frames\": 1}\n"), std::nullopt);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"frames\": 1}\n");
  // The report is the only entry left in the folder, so any temporary file used for the
  // replacement is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(RunReport, FileThatCannotBeReplacedKeepsItsOldContentAndSaysWhy) {
  bktest::TempDir dir;
  const auto target = dir.path() / "report.json";
  std::filesystem::create_directories(target / "inside");  // a non-empty folder cannot be renamed over
  const auto error = app::WriteFileAtomically(target, "{}");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("report.json"), std::string::npos) << *error;
  EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
  // The failed replacement must clean up as well: the one entry is the folder standing at the
  // target path.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // A missing parent folder is reported as an error and is not created.
  EXPECT_TRUE(app::WriteFileAtomically(dir.path() / "missing" / "r.json", "{}").has_value());
}

}  // namespace
