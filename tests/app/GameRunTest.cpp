// The game run in one process: a seed replays the same game, a signal stops it through the
// quit path, and broken scene data stops it before it starts.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameReport.h"
#include "app/GameRun.h"
#include "platform/engine/PrefsStore.h"
#include "support/RuntimeFixture.h"

namespace {

// Plays whole games in one process and checks that they repeat, stop and refuse to start as they
// should. Play() runs a seed in a folder of its own and keeps the summary along with its printed
// text, from which the lines that depend on the machine are removed, so two games can be compared
// as strings. The signal test reopens the store after the run has returned and compares it with
// the summary. The last test breaks one reference in a copy of the scene data and expects an
// exception in place of a run.
struct Played {
  app::GameRunSummary summary;
  std::string text;  // the summary without its wall-time and speed lines
};

// The data folder is local, so each call starts without saved progress and leaves none to the
// next. An empty stop function means that the run plays its full length.
Played Play(uint64_t seed, double seconds, std::function<int()> stop = {}) {
  bktest::FreshSystemState fresh;
  bktest::TempDir data;
  std::ostringstream progress;
  app::GameRunOptions options{
      .dataDir = data.path(), .assetsDir = BK_ASSETS_DIR, .seconds = seconds, .seed = seed, .stopSignal = stop};
  Played played{app::RunGame(options, progress, progress), ""};
  std::ostringstream printed;
  app::PrintGameSummary(played.summary, printed);
  std::istringstream lines(printed.str());
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can match only at the start of the line, so this tests
    // for a prefix.
    if (line.rfind("  wall time", 0) != 0 && line.rfind("  speed", 0) != 0) played.text += line + "\n";
  }
  return played;
}

TEST(GameRun, TheSameSeedPlaysTheSameGame) {
  const Played first = Play(11, 120);
  // The bot played: it started a run, tapped and killed, and the castle's money moved.
  EXPECT_EQ(first.summary.runsStarted, 1);
  EXPECT_GT(first.summary.fieldTaps, 100);
  EXPECT_GT(first.summary.kills, 0);
  EXPECT_GT(first.summary.levelReached, 1);
  EXPECT_GT(first.summary.moneyEarned, 0);
  // 120 seconds at 60 frames each, 7200 in all.
  EXPECT_EQ(first.summary.frames, 120 * 60);
  EXPECT_EQ(first.summary.errors, 0);
  EXPECT_EQ(app::GameExitCode(first.summary), app::ExitCode::Ok);

  EXPECT_EQ(Play(11, 120).text, first.text);
  // Both texts are cut at the same offset, the first line break at or after index 10 of the first
  // text, so a difference in the opening part alone does not satisfy the check.
  EXPECT_NE(Play(12, 120).text.substr(first.text.find('\n', 10)), first.text.substr(first.text.find('\n', 10)));
}

TEST(GameRun, ASignalStopsTheRunAndTheQuitPathSavesTheWallet) {
  bktest::FreshSystemState fresh;
  bktest::TempDir data;
  std::ostringstream progress;
  int frames = 0;
  app::GameRunOptions options{
      .dataDir = data.path(), .assetsDir = BK_ASSETS_DIR, .seconds = 600, .seed = 3, .stopSignal = [&frames] {
        // Calls 1 to 1800 return 0 and call 1801 reports the signal, so 1800 frames are complete:
        // 30 of the 600 seconds asked for.
        return ++frames > 1800 ? SIGTERM : 0;
      }};
  const app::GameRunSummary summary = app::RunGame(options, progress, progress);
  EXPECT_EQ(summary.stopSignal, SIGTERM);
  EXPECT_EQ(summary.frames, 1800);
  EXPECT_EQ(summary.unsavedChanges, 0u);
  EXPECT_EQ(app::GameExitCode(summary), app::ExitCode::Terminated);
  EXPECT_NE(progress.str().find("stopping on SIGTERM"), std::string::npos) << progress.str();
  const auto json = app::GameSummaryJson(summary);
  EXPECT_EQ(json["stoppedBy"], "SIGTERM");
  // 128 plus the signal's number, 15 for SIGTERM.
  EXPECT_EQ(json["exitCode"], 143);
  // The wallet's money is on disk as the last frame left it.
  engine::PrefsStore store(data.path() / "prefs.sqlite3");
  EXPECT_FLOAT_EQ(store.GetFloat("_money"), static_cast<float>(summary.moneyAtEnd));
}

TEST(GameRun, BrokenSceneDataStopsTheStartNamingFileAndField) {
  bktest::FreshSystemState fresh;
  bktest::TempDir assets;
  bktest::TempDir data;
  std::filesystem::copy(BK_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  const auto quests = assets.path() / "battle" / "quests.json";
  std::ifstream in(quests);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // 12 is the length of "goblins_t0" with its two quotes. The file remains valid JSON, so what
  // fails is the lookup of the kind and not the parsing.
  text.replace(text.find("\"goblins_t0\""), 12, "\"no_such_kind\"");
  std::ofstream(quests) << text;

  std::ostringstream progress;
  app::GameRunOptions options{.dataDir = data.path(), .assetsDir = assets.path(), .seconds = 10};
  try {
    app::RunGame(options, progress, progress);
    // Reached only if RunGame returns normally, that is, if the broken reference went unnoticed.
    FAIL() << "the run started";
  } catch (const app::SceneDataError& e) {
    EXPECT_NE(std::string(e.what()).find("battle/quests.json: quests[0].WavePrefabs[0]"), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("no_such_kind"), std::string::npos) << e.what();
  }
}

}  // namespace
