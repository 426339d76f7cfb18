// The command line: what each flag accepts, what it refuses, and the exit code it leads to.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Feeds argument lists to the command line parser and checks the parsed values, the exit code and
// the text written to each stream. Parse() supplies the program name and collects all three
// results in one Outcome. Refusals are table-driven: a case pairs the arguments with a fragment of
// the expected error. The remaining tests cover accepted flags, defaults, and the help and version
// texts, which end the program with code 0 and leave no options to run with.
struct Outcome {
  app::ParsedCommandLine parsed;
  std::string out;
  std::string err;
};

// The list is taken by value because the program name goes in front as argv[0]; the cases then
// list only the real arguments.
Outcome Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "brindlekeep");
  std::ostringstream out;
  std::ostringstream err;
  auto parsed = app::ParseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  return {std::move(parsed), out.str(), err.str()};
}

struct RefusedCase {
  std::vector<const char*> args;
  const char* message;
};
// GoogleTest finds this by argument type and prints a failing case as its arguments; without it
// the struct would be shown as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) {
  for (const char* a : c.args) *os << a << ' ';
}

class RefusedCommandLine : public ::testing::TestWithParam<RefusedCase> {};

// A refusal leaves no parsed line, exits with 2, and both names the problem and points to --help.
TEST_P(RefusedCommandLine, ExitsTwoWithAMessage) {
  const auto outcome = Parse(GetParam().args);
  EXPECT_FALSE(outcome.parsed.line.has_value());
  EXPECT_EQ(outcome.parsed.exitCode, 2);
  EXPECT_NE(outcome.err.find(GetParam().message), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
}

// Several values sit one step past a limit. 2678401 is one second over 31 days (31 * 86400 =
// 2678400), and 44641 is one minute over the same span (31 * 1440 = 44640). 18446744073709551616
// is 2^64, one more than a 64-bit seed can hold. With --minutes 1 the run ends at second 60, so a
// picture at 61 would never be taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(
        RefusedCase{{"--seconds", "nan"}, "not a finite number"},
        RefusedCase{{"--seconds", "inf"}, "not a finite number"}, RefusedCase{{"--seconds", "-5"}, "outside 0 to"},
        RefusedCase{{"--seconds", "2678401"}, "outside 0 to"}, RefusedCase{{"--seconds", "12abc"}, "not a number"},
        RefusedCase{{"--seed", "-1"}, "not a whole number"},
        RefusedCase{{"--seed", "18446744073709551616"}, "not a whole number"},
        RefusedCase{{"--seed", "+3"}, "not a whole number"}, RefusedCase{{"--seed", ""}, "not a whole number"},
        RefusedCase{{"--fps", "0"}, "--fps"}, RefusedCase{{"--fps", "many"}, "--fps"},
        RefusedCase{{"--no-such-flag"}, "--no-such-flag"}, RefusedCase{{"leftover"}, "leftover"},
        RefusedCase{{"--quiet", "--verbose"}, "excludes"},
        RefusedCase{{"--report", "/no/such/folder/report.json"}, "/no/such/folder"},
        RefusedCase{{"--minutes", "nan"}, "--minutes: nan is not a finite number"},
        RefusedCase{{"--minutes", "44641"}, "--minutes: 44641 is outside 0 to 44640"},
        RefusedCase{{"--minutes", "2", "--seconds", "5"}, "excludes"}, RefusedCase{{"--at", "5"}, "requires"},
        RefusedCase{{"--screenshot", "f.png", "--at", "x"}, "--at: \"x\" is not a number"},
        RefusedCase{{"--screenshot", "f.png", "--at", "61", "--minutes", "1"}, "past the end of the run"},
        RefusedCase{{"--screenshot", "f.png", "--at", "1", "--show", "Common/Toast"}, "excludes"},
        RefusedCase{{"--framework-report", "--screenshot", "f.png", "--at", "1"}, "excludes"}));

TEST(CommandLine, TakesEveryFlag) {
  const auto outcome = Parse({"--seconds", "1.5", "--fps", "30", "--seed", "18446744073709551615", "--data-dir", "/d",
                              "--assets", "/a", "--report", "./r.json", "--quiet"});
  // Stops the test here on a refusal, because the next line dereferences the optional.
  ASSERT_TRUE(outcome.parsed.line.has_value()) << outcome.err;
  const auto& line = *outcome.parsed.line;
  EXPECT_EQ(line.run.seconds, 1.5);
  EXPECT_EQ(line.run.framesPerSecond, 30);
  // The largest 64-bit value must arrive exactly; passing through a double would round it up to
  // 2^64.
  EXPECT_EQ(line.run.seed, UINT64_MAX);
  EXPECT_EQ(line.run.dataDir, "/d");
  EXPECT_EQ(line.assetsFlag, "/a");
  EXPECT_EQ(line.reportFile, "./r.json");
  EXPECT_TRUE(line.quiet);
  EXPECT_FALSE(line.run.verbose);
}

TEST(CommandLine, GameTimeInMinutesAndAFieldPicture) {
  const auto outcome = Parse({"--minutes", "2.5", "--screenshot", "field.png", "--at", "150"});
  ASSERT_TRUE(outcome.parsed.line.has_value()) << outcome.err;
  // Minutes are stored as seconds: 2.5 * 60 = 150. The picture at second 150 falls exactly on the
  // end of the run and is still accepted.
  EXPECT_EQ(outcome.parsed.line->run.seconds, 150);
  EXPECT_EQ(outcome.parsed.line->screenshotAt, 150);
  EXPECT_EQ(outcome.parsed.line->screenshotFile, "field.png");
  EXPECT_FALSE(outcome.parsed.line->frameworkReport);
}

TEST(CommandLine, DefaultsWithoutFlags) {
  const auto outcome = Parse({});
  ASSERT_TRUE(outcome.parsed.line.has_value());
  const auto& line = *outcome.parsed.line;
  // The game plays 30 minutes; the framework run boots for 60 seconds.
  EXPECT_EQ(line.run.seconds, 1800);
  EXPECT_FALSE(line.frameworkReport);
  // A negative time means that no field picture was asked for; 0 could not say that, being a
  // moment of the run.
  EXPECT_LT(line.screenshotAt, 0);
  // The default length depends on another flag, so it takes a second parse to see it.
  EXPECT_EQ(Parse({"--framework-report"}).parsed.line->run.seconds, 60);
  EXPECT_EQ(line.run.framesPerSecond, 60);
  EXPECT_EQ(line.run.seed, 0u);
  EXPECT_TRUE(line.run.dataDir.empty());
  EXPECT_TRUE(line.assetsFlag.empty());
  EXPECT_TRUE(line.reportFile.empty());
}

TEST(CommandLine, HelpShowsDefaultsAndEveryExitCode) {
  const auto outcome = Parse({"--help"});
  EXPECT_FALSE(outcome.parsed.line.has_value());
  EXPECT_EQ(outcome.parsed.exitCode, 0);
  for (const char* text : {"SECONDS=1800 (30 minutes); 60 with --framework-report", "--minutes", "--at", "N=60",
                           "--seed N=0", "BRINDLEKEEP_ASSETS", "../share/brindlekeep"}) {
    EXPECT_NE(outcome.out.find(text), std::string::npos) << text;
  }
  // The line break and the spaces tie each code to the start of its own help line. Without the
  // trailing space, "1" would also be found in the line for 130.
  for (const char* code : {"\n  0 ", "\n  1 ", "\n  2 ", "\n  3 ", "\n  4 ", "\n  5 ", "\n  130 ", "\n  143 "}) {
    EXPECT_NE(outcome.out.find(code), std::string::npos) << "exit code not documented:" << code;
  }
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersion) {
  const auto outcome = Parse({"--version"});
  EXPECT_EQ(outcome.parsed.exitCode, 0);
  // Compares the whole output, so an extra line on stdout would fail here.
  EXPECT_EQ(outcome.out, "brindlekeep " + std::string(app::ProgramVersion()) + "\n");
}

}  // namespace
