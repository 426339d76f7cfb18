// The whole framework booted headless over the fixed SDK proxy: start-up order, the
// calendar reaching presenters, and what survives a quit and a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PresenterRegistry.h"
#include "core/SDataManager.h"
#include "core/SDataOption.h"
#include "core/SDateManager.h"
#include "core/SPlayer.h"
#include "core/SPlayerComponent.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/SceneManager.h"
#include "sdk/SdkTest.h"
#include "support/RuntimeFixture.h"

namespace {

using Master::SPlayer;

// Records the lifecycle calls the player makes on presenters.
class RecordingPresenter final : public Master::SPresenter {
 public:
  void OnInit() override { ++inits; }
  void OnSecondTick() override { ++ticks; }
  void OnNewDay() override { ++newDays; }
  void OnOfflineTimeTick(int64_t offline) override { offlineTicks.push_back(offline); }

  int inits = 0;
  int ticks = 0;
  int newDays = 0;
  std::vector<int64_t> offlineTicks;
};

struct Progress {
  int level = 1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, level)

constexpr int64_t kHour = 3600;

class FrameworkBoot : public bktest::RuntimeFixture {
 protected:
  // Start-up registers the program's presenter classes before CheckInit.
  FrameworkBoot() { Master::PresenterRegistry::Register<RecordingPresenter>(); }

  // The one presenter start-up created (a missing one would be made now, with no calls recorded).
  static RecordingPresenter& Recorder() { return *SPlayer::GetPresenter<RecordingPresenter>(); }

  int64_t NowSeconds() const { return clock->NowUnixMillis() / 1000; }

  // Steps half-second frames (the calendar counts at most 0.5 s a frame) for `seconds`.
  void RunSeconds(int seconds) {
    for (int i = 0; i < 2 * seconds; ++i) Step(0.5f);
  }

  static void StoreCalendar(int64_t time, int64_t createTime) {
    const std::string record = std::to_string(time) + "," + std::to_string(createTime) + ",0,0";
    engine::PlayerPrefs::SetString("S_GameTimeData", crypto::Base64::Encode(std::string_view(record)));
    engine::PlayerPrefs::Save();
  }
};

TEST_F(FrameworkBoot, StartUpRunsTheSdkStepsInOrderAndTheClockStarts) {
  engine::LogCapture log;
  sdk::SdkTest::NeedLog(true);
  SPlayer::instance().CheckInit();

  const std::vector<std::string> expected = {
      "UBridge:[GetString]--testConfig--0--=>",        "UBridge:testConfig--", "UBridge:[Is]--allowGameFun--0--=>True",
      "UBridge:FixedAndroidProxy--Version:SDK_18.1.0", "UBridge:clazz: ",      "UBridge:[On]--GameInit--0--"};
  size_t next = 0;
  for (const auto& line : log.lines()) {
    if (next < expected.size() && line.text.find(expected[next]) == 0) ++next;
  }
  EXPECT_EQ(next, expected.size()) << "missing or out of order: " << expected[std::min(next, expected.size() - 1)];
  // No descriptor is read in this build, so the warning carries no text after the prefix.
  const auto descriptorWarnings = std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogLine& l) {
    return l.level == engine::LogLevel::Warning && l.text == "UBridge:clazz: ";
  });
  EXPECT_EQ(descriptorWarnings, 1);
  ASSERT_NE(SPlayer::instance().component(), nullptr);
  EXPECT_EQ(SPlayer::instance().component()->gameObject()->name(), "SPlayer");
  EXPECT_EQ(Recorder().inits, 1);
  EXPECT_FALSE(SPlayer::isTimeOk());

  RunSeconds(1);
  EXPECT_TRUE(log.Contains("DateManager->requestTime:1"));
  EXPECT_TRUE(SPlayer::isTimeOk());
  EXPECT_NEAR(static_cast<double>(SPlayer::curTime()), static_cast<double>(NowSeconds()), 1.0);
  // A first start counts the first accepted time as a new day, and has no offline time.
  EXPECT_EQ(Recorder().newDays, 1);
  EXPECT_TRUE(Recorder().offlineTicks.empty());
}

TEST_F(FrameworkBoot, TheCalendarCountsItsRequestsAndAnswersWithTheLogOff) {
  engine::LogCapture log;
  auto& calendar = Master::SDateManager::instance();
  const int64_t requestsBefore = calendar.timeRequestsSent();
  const int64_t answersBefore = calendar.timeAnswersReceived();
  SPlayer::instance().CheckInit();
  RunSeconds(40);
  EXPECT_FALSE(log.Contains("DateManager->requestTime:"));
  // The first request on the first tick, the next 37 seconds after the first answer.
  EXPECT_EQ(calendar.timeRequestsSent() - requestsBefore, 2);
  EXPECT_EQ(calendar.timeAnswersReceived() - answersBefore, 2);
}

TEST_F(FrameworkBoot, PlayerObjectSurvivesASceneLoadAndKeepsStepping) {
  engine::SceneManager::RegisterScene(1, "base", [] { engine::GameObject::Create("base-root"); });
  SPlayer::instance().CheckInit();
  int fired = 0;
  SPlayer::timer().SetTimer(
      0.5f, [&fired] { ++fired; }, "probe", 0);

  engine::SceneManager::LoadScene(1);
  for (int i = 0; i < 4; ++i) Step(0.25f);

  ASSERT_NE(SPlayer::instance().component(), nullptr);
  EXPECT_EQ(SPlayer::instance().component()->gameObject()->name(), "SPlayer");
  EXPECT_EQ(fired, 2);
}

TEST_F(FrameworkBoot, TimeAwayReachesPresentersAsOfflineTimeAndMidnightAsOneNewDay) {
  // Last played three hours ago, at 19:13 UTC: today's midnight is still ahead.
  StoreCalendar(NowSeconds() - 3 * kHour, NowSeconds() - 24 * kHour);
  SPlayer::instance().CheckInit();
  RunSeconds(1);
  ASSERT_EQ(Recorder().offlineTicks.size(), 1u);
  EXPECT_NEAR(static_cast<double>(Recorder().offlineTicks[0]), 3.0 * kHour, 2.0);
  EXPECT_EQ(Recorder().newDays, 0);

  // Two hours in the background crosses midnight (the fixture starts at 22:13 UTC).
  runtime->SetApplicationPaused(true);
  clock->Advance(2 * kHour * 1000);
  runtime->SetApplicationPaused(false);
  RunSeconds(1);
  EXPECT_EQ(Recorder().newDays, 1);
  ASSERT_EQ(Recorder().offlineTicks.size(), 2u);
  EXPECT_NEAR(static_cast<double>(Recorder().offlineTicks[1]), 2.0 * kHour, 3.0);
  EXPECT_NEAR(static_cast<double>(SPlayer::instance().countdownNewDay()), 22.0 * kHour, 2.0 * kHour);
}

TEST_F(FrameworkBoot, QuitWritesDirtyOptionsAndTheCalendarToDisk) {
  SPlayer::instance().CheckInit();
  auto* progress = Master::SDataManager::instance().AddOption<Progress>("progress");
  progress->data.level = 7;
  progress->SetDirty(false);  // not due for ten seconds
  RunSeconds(3);
  const int64_t playedUntil = SPlayer::curTime();

  runtime->Quit();
  runtime.reset();

  engine::PrefsStore store(dataDir.path() / "prefs.sqlite3");
  const auto option = crypto::Base64::Decode(store.GetString("progress"));
  ASSERT_TRUE(option.ok());
  EXPECT_EQ(nlohmann::json::parse(std::string(option.value().begin(), option.value().end()))["level"], 7);
  const auto calendar = crypto::Base64::Decode(store.GetString("S_GameTimeData"));
  ASSERT_TRUE(calendar.ok());
  const std::string record(calendar.value().begin(), calendar.value().end());
  EXPECT_EQ(record.substr(0, record.find(',')), std::to_string(playedUntil));
}

}  // namespace
