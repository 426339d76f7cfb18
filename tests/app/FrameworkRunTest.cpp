// The main job end to end in one process: what it counts, and a stop by signal taking the
// application's quit path so the store is flushed.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "app/FrameworkRun.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefsStore.h"
#include "support/RuntimeFixture.h"

namespace {

class FrameworkRun : public ::testing::Test {
 protected:
  app::FrameworkRunOptions Options(double seconds) const {
    return {.dataDir = dataDir.path(), .assetsDir = BK_ASSETS_DIR, .seconds = seconds, .seed = 7};
  }

  bktest::TempDir dataDir;
  std::ostringstream progress;
};

TEST_F(FrameworkRun, ASignalStopsAfterTheFrameAndTheQuitPathFlushesTheStore) {
  auto options = Options(60);
  int frames = 0;
  options.stopSignal = [&frames] {
    if (++frames < 90) return 0;
    // Written now and never flushed by the frame step: only the quit path puts it on disk.
    engine::PlayerPrefs::SetString("probe", "written just before the stop");
    return SIGINT;
  };
  const auto summary = app::RunFramework(options, progress, progress);

  EXPECT_EQ(summary.stopSignal, SIGINT);
  EXPECT_EQ(summary.frames, 89);
  EXPECT_DOUBLE_EQ(summary.simulatedSeconds, 89.0 / 60.0);
  EXPECT_EQ(summary.seed, 7u);
  EXPECT_EQ(summary.unsavedChanges, 0u);
  EXPECT_NE(progress.str().find("stopping on SIGINT"), std::string::npos) << progress.str();
  engine::PrefsStore store(dataDir.path() / "prefs.sqlite3");
  EXPECT_EQ(store.GetString("probe"), "written just before the stop");
}

TEST_F(FrameworkRun, CountsCalendarRequestsAndAnswersWithoutReadingTheLog) {
  const auto summary = app::RunFramework(Options(40), progress, progress);
  EXPECT_EQ(summary.frames, 2400);
  EXPECT_DOUBLE_EQ(summary.simulatedSeconds, 40.0);
  // The first request on the first tick, the next 37 seconds after the first answer.
  EXPECT_EQ(summary.calendarRequests, 2u);
  EXPECT_EQ(summary.calendarAnswers, 2u);
  EXPECT_EQ(summary.newDays, 1);
  EXPECT_TRUE(summary.playerStarted);
  EXPECT_TRUE(summary.clockSet);
  EXPECT_EQ(summary.errors, 0);
  // The bridge's descriptor warning, which every Linux start writes, and one warning for each
  // settings file that still holds development values (the repository's assets do).
  EXPECT_EQ(summary.warnings, 3);
  EXPECT_GT(summary.storeFlushes, 0u);
  EXPECT_EQ(summary.stopSignal, 0);
}

TEST_F(FrameworkRun, VerboseReportsEachLogLineOnce) {
  auto options = Options(2);
  options.verbose = true;
  app::RunFramework(options, progress, progress);
  const std::string text = progress.str();
  const std::string line = "UBridge:FixedAndroidProxy--Version:SDK_18.1.0";
  const auto first = text.find(line);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find(line, first + 1), std::string::npos) << text;
  EXPECT_FALSE(engine::Debug::consoleEnabled()) << "the engine would print it a second time, on stderr";
}

TEST_F(FrameworkRun, ErrorLinesGoToTheProblemStreamWhenProgressIsSilent) {
  std::ofstream(dataDir.path() / "prefs.sqlite3") << "not a database";
  std::ostream silent(nullptr);
  std::ostringstream problems;
  const auto summary = app::RunFramework(Options(1), silent, problems);
  EXPECT_GT(summary.errors, 0);
  EXPECT_NE(problems.str().find("] error: PrefsStore"), std::string::npos) << problems.str();
  EXPECT_EQ(problems.str().find("info:"), std::string::npos) << problems.str();
}

}  // namespace
