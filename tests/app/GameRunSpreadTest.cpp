// --runs: the flag's checks, the spread over seeds (printed and in the report), and the bot's
// meta game between runs, bought through the meta operations.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameReport.h"
#include "app/GameRun.h"
#include "platform/engine/PrefsStore.h"
#include "support/RuntimeFixture.h"

namespace {

// Checks runs repeated over consecutive seeds and the purchases the bot makes between lives. The
// flag table tests the parser alone; Spread() then plays real games, captures the printed table
// and reads back the JSON report, so that both can be compared with the individual runs. The
// median is also tested on summaries filled in by hand, without a game. For the purchases, a
// castle weakened in a copy of the assets makes the bot fall early, and a second game with
// upgrades off serves as the control.
struct FlagCase {
  std::vector<const char*> args;
  const char* message;  // empty: accepted
  int32_t runs = 0;
};

// Run i plays seed + i, so the last seed must fit in 64 bits too. Seed 2^64-1 is accepted with one
// run, but two runs would need the seed 2^64.
TEST(GameRunSpread, RunsFlagTakesOneToTenThousandSeedsThatFit) {
  const std::vector<FlagCase> cases = {
      {{"--runs", "20"}, "", 20},
      {{"--runs", "1", "--seed", "18446744073709551615"}, "", 1},
      {{"--runs", "10000", "--no-upgrades"}, "", 10000},
      {{"--runs", "0"}, "--runs: \"0\" is not a whole number from 1 to 10000"},
      {{"--runs", "10001"}, "from 1 to 10000"},
      {{"--runs", "-3"}, "--runs"},
      {{"--runs", "2x"}, "not a whole number"},
      {{"--runs", "2", "--seed", "18446744073709551615"}, "pass 2^64-1"},
      {{"--runs", "2", "--framework-report"}, "excludes"},
      {{"--no-upgrades", "--framework-report"}, "excludes"},
  };
  for (const FlagCase& c : cases) {
    std::vector<const char*> args = c.args;
    args.insert(args.begin(), "brindlekeep");
    std::ostringstream out;
    std::ostringstream err;
    const auto parsed = app::ParseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
    // Labels a failure with the first flag and its value, since all cases share one loop.
    const std::string shown = std::string(c.args[0]) + " " + (c.args.size() > 1 ? c.args[1] : "");
    if (std::string(c.message).empty()) {
      // Ends the whole test on a refusal, because the next line dereferences the parsed line.
      ASSERT_TRUE(parsed.line.has_value()) << shown << ": " << err.str();
      EXPECT_EQ(parsed.line->runs, c.runs) << shown;
    } else {
      EXPECT_FALSE(parsed.line.has_value()) << shown;
      EXPECT_EQ(parsed.exitCode, 2) << shown;
      EXPECT_NE(err.str().find(c.message), std::string::npos) << shown << ": " << err.str();
    }
  }
}

// Plays the seeds from seed to seed + runs - 1, hands the printed table back through printed and
// returns the parsed report. The table goes to the real stdout and not to the progress stream,
// hence the capture around the call.
nlohmann::json Spread(const bktest::TempDir& data, uint64_t seed, int32_t runs, double seconds, std::string& printed) {
  const auto report = data.path() / "report.json";
  app::GameRunOptions options{.dataDir = data.path(), .assetsDir = BK_ASSETS_DIR, .seconds = seconds, .seed = seed};
  std::ostringstream progress;
  testing::internal::CaptureStdout();
  const int code = app::RunSpreadMain(options, runs, report, progress);
  printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0) << printed;
  std::ifstream in(report);
  return nlohmann::json::parse(in);
}

TEST(GameRunSpread, PlaysOneRunPerSeedAndPrintsMedianLowestAndHighest) {
  bktest::FreshSystemState fresh;
  bktest::TempDir data;
  std::string printed;
  const nlohmann::json report = Spread(data, 40, 3, 90, printed);
  ASSERT_EQ(report["runs"].size(), 3u);
  std::vector<int> levels;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(report["runs"][i]["seed"], 40 + i);
    // 90 simulated seconds at 60 frames each make 5400 frames, whatever the wall time.
    EXPECT_EQ(report["runs"][i]["frames"], 90 * 60);
    // Every seed starts on a new data folder: the first start's grant, nothing saved before.
    EXPECT_EQ(report["runs"][i]["runsStarted"], 1);
    EXPECT_GE(report["runs"][i]["moneyEarned"].get<double>(), 1500);
    levels.push_back(report["runs"][i]["levelReached"]);
  }
  // Once the three levels are sorted, index 1 is the median and the two ends are the lowest and
  // the highest.
  std::sort(levels.begin(), levels.end());
  const nlohmann::json& spread = report["spread"]["levelReached"];
  EXPECT_EQ(spread["median"], levels[1]);
  EXPECT_EQ(spread["lowest"], levels[0]);
  EXPECT_EQ(spread["highest"], levels[2]);
  EXPECT_NE(printed.find("runs: 3 seeds from 40 to 42, 1:30 of game time each"), std::string::npos) << printed;
  // The columns read median, lowest, highest, which is why the sorted levels appear in the order
  // 1, 0, 2.
  EXPECT_NE(printed.find(fmt::format("  levels reached     {}, {}, {}\n", levels[1], levels[0], levels[2])),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("  game time          1:30, 1:30, 1:30\n"), std::string::npos) << printed;
  // The runs' folders are removed; the data folder keeps only the report.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1) << printed;

  // The same seeds print the same table and spread, apart from wall time and speed.
  const auto reproducible = [](const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
      // These lines measure the machine and differ from one execution to the next.
      if (line.find("wall time") != std::string::npos || line.find("speed") != std::string::npos) continue;
      // A line that ends in " s" loses its last column, which is cut at the last pair of spaces:
      // "x  1.25 s" becomes "x". Other lines are kept whole.
      kept += line.substr(0, line.rfind(" s") == line.size() - 2 ? line.rfind("  ") : line.size()) + "\n";
    }
    return kept;
  };
  // The second spread gets its own data folder, so nothing the first one left on disk can
  // influence it.
  bktest::TempDir again;
  std::string second;
  Spread(again, 40, 3, 90, second);
  EXPECT_EQ(reproducible(second), reproducible(printed));
}

// No game is played here. The levels sort to 3, 4, 9, 12, so the median is (4 + 9) / 2 = 6.5. Each
// record is its level plus one, which makes the lowest 4. The times are 60, 120, 180 and 240
// seconds, so their median is 150, printed as 2:30.
TEST(GameRunSpread, EvenRunCountsTakeTheMiddleTwoForTheMedian) {
  std::vector<app::GameRunSummary> runs(4);
  const int levels[] = {9, 3, 12, 4};
  for (size_t i = 0; i < runs.size(); ++i) {
    runs[i].seed = i;
    runs[i].levelReached = levels[i];
    runs[i].record = levels[i] + 1;
    runs[i].gameSeconds = 60.0 * static_cast<double>(i + 1);
  }
  const nlohmann::ordered_json json = app::RunSpreadJson(runs);
  EXPECT_DOUBLE_EQ(json["spread"]["levelReached"]["median"].get<double>(), 6.5);
  EXPECT_DOUBLE_EQ(json["spread"]["record"]["lowest"].get<double>(), 4);
  EXPECT_DOUBLE_EQ(json["spread"]["gameSeconds"]["highest"].get<double>(), 240);
  std::ostringstream printed;
  app::PrintRunSpread(runs, printed);
  EXPECT_NE(printed.str().find("  levels reached     6.5, 3, 12\n"), std::string::npos) << printed.str();
  EXPECT_NE(printed.str().find("  game time          2:30, 1:00, 4:00\n"), std::string::npos) << printed.str();
}

// A castle of 2 health falls to the first enemies that slip through: a short way to the
// death window and the purchases before the continue.
app::GameRunSummary PlayPastTheFirstFalls(bool upgrades, const bktest::TempDir& data) {
  bktest::FreshSystemState fresh;
  bktest::TempDir assets;
  std::filesystem::copy(BK_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  const auto field = assets.path() / "battle" / "field.json";
  std::ifstream in(field);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file is closed before the same path is opened for writing below.
  in.close();
  // This must match the spelling and spacing in field.json exactly, and a comma must follow the
  // number, because the value is replaced as text.
  const std::string health = "\"castle\": {\"health\": ";
  const size_t at = text.find(health) + health.size();
  // Replaces just the characters from the start of the number up to the next comma and leaves the
  // rest of the scene as it was.
  text.replace(at, text.find(',', at) - at, "2");
  std::ofstream(field) << text;
  std::ostringstream progress;
  app::GameRunOptions options{
      .dataDir = data.path(), .assetsDir = assets.path(), .seconds = 300, .seed = 2, .upgrades = upgrades};
  return app::RunGame(options, progress, progress);
}

TEST(GameRunSpread, BetweenRunsTheBotBuysThroughTheMetaOperations) {
  bktest::TempDir data;
  const app::GameRunSummary summary = PlayPastTheFirstFalls(true, data);
  ASSERT_GE(summary.castleFalls, 1);
  // Two records are needed: the life that ended in a fall and the one that continued after it.
  ASSERT_GE(summary.lives.size(), 2u);
  const app::RunLife& first = summary.lives.front();
  EXPECT_TRUE(first.fell);
  EXPECT_GT(first.endSeconds, first.startSeconds);
  EXPECT_GT(summary.meta.boosts, 0);
  // Bought between runs (the records) and during them (the shop looks): all counted by the
  // operations that had an effect.
  const int32_t between = std::accumulate(summary.lives.begin(), summary.lives.end(), 0,
                                          [](int32_t sum, const app::RunLife& life) { return sum + life.purchases; });
  EXPECT_GT(summary.meta.lineUpgrades, 0);
  EXPECT_GT(summary.meta.research, 0);
  // Purchases made during a life count in the totals but not in the records, so the records may
  // add up to less.
  EXPECT_LE(between, summary.meta.lineUpgrades + summary.meta.research);
  // Line levels start at 0 on a new data folder: each level bought shows in the last record and
  // in the saved data, and the purchases were charged to the wallet.
  const std::vector<int32_t>& lines = summary.lives.back().lineLevels;
  // Each line upgrade raises one line by one level, so the levels in the last record add up to the
  // number of upgrades bought.
  EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), 0), summary.meta.lineUpgrades);
  EXPECT_GT(summary.moneySpent, 0);
  engine::PrefsStore store(data.path() / "prefs.sqlite3");
  EXPECT_FLOAT_EQ(store.GetFloat("_money"), static_cast<float>(summary.moneyAtEnd));

  // The control game needs its own folder; in the first one it would load the levels already
  // bought.
  bktest::TempDir plain;
  const app::GameRunSummary none = PlayPastTheFirstFalls(false, plain);
  EXPECT_EQ(none.meta.lineUpgrades + none.meta.research + none.meta.boosts + none.meta.idleCollects, 0);
  for (const app::RunLife& life : none.lives) {
    EXPECT_EQ(life.purchases, 0);
    EXPECT_EQ(std::accumulate(life.lineLevels.begin(), life.lineLevels.end(), 0), 0);
  }
}

}  // namespace
