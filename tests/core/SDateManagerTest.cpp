/*
 * Runs the calendar frame by frame against a clock the tests set by hand and a time source they
 * script. A request calls the fixture's callback, which answers through OnTimeResponse before it
 * returns, so sending and accepting a time happen within one Update or EnterForeground call.
 * CheckInit loads the stored record and has to come before frames are run. The tests then check
 * the accepted time, offline time, play time, new-day signals, request back-off and the text
 * written back to PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "core/PlayerPrefsMgr.h"
#include "core/SDateManager.h"
#include "core/Util.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

// The calendar works in Unix seconds, while the manual clock is set and advanced in milliseconds.
// Hence the factors of 1000 further down.
constexpr int64_t kDay = 86400;
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

// Decodes the saved text, whose four comma-separated fields are time, createTime, playTime and
// loginTime. Text that is not base64 gives a marker instead, so a failed comparison prints
// something readable.
std::string StoredRecord() {
  const auto bytes = crypto::Base64::Decode(engine::PlayerPrefs::GetString(SDateManager::SaveKey));
  return bytes ? crypto::Utf8::ToString(*bytes) : "<not base64>";
}

// Drives the calendar with a scripted time source, frame by frame.
class SDateManagerTest : public bktest::RuntimeFixture {
 protected:
  SDateManagerTest() {
    // `answer` is looked up at each request, so a test can swap the source at any point. The tick
    // number is noted before the response is handled.
    calendar.AddRequestServerTimeImpl(Delegate<void()>(this, [this] {
      ++requests;
      requestTicks.push_back(ticks);
      calendar.OnTimeResponse(answer());
    }));
    calendar.AddNewDayCallback(Delegate<void()>(this, [this] { ++newDays; }));
    calendar.AddTimeUpdateCallback(Delegate<void(int64_t)>(this, [this](int64_t t) { lastUpdate = t; }));
  }

  // The division drops the milliseconds, so comparisons with calendar times are in whole seconds.
  int64_t Now() const { return clock->NowUnixMillis() / 1000; }

  // Sends nothing by itself: the first request goes out when the running tick completes a second.
  // A test can therefore still replace `answer` after this call.
  void Start() {
    calendar.CheckInit();
    calendar.SendGetTimeRequest();
  }

  // One frame of `dt`; then the calendar's step as the player runs it.
  void Frame(float dt) {
    Step(dt);
    calendar.Update();
  }
  // Whole seconds, as two half-second frames each (one tick per second).
  void Seconds(int count) {
    // The tick number goes up before the two frames, so a request made in the first second is
    // recorded as 1. One frame of a full second would not do, because a frame counts for at most
    // half a second.
    for (int i = 0; i < count; ++i) {
      ++ticks;
      Frame(0.5f);
      Frame(0.5f);
    }
  }

  SDateManager& calendar = SDateManager::instance();
  std::function<int64_t()> answer = [this] { return Now(); };
  int requests = 0;
  int ticks = 0;
  std::vector<int> requestTicks;
  int newDays = 0;
  int64_t lastUpdate = 0;
};

TEST_F(SDateManagerTest, FirstStartAcceptsTheFirstAnswerAsANewDayWithoutOfflineTime) {
  Start();
  Seconds(1);

  EXPECT_EQ(requestTicks, std::vector<int>{1});
  EXPECT_TRUE(SDateManager::requestTimeOk());
  EXPECT_EQ(calendar.curTime(), Now());
  EXPECT_EQ(lastUpdate, Now());
  EXPECT_EQ(calendar.offlineTime(), 0);
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(StoredRecord().substr(0, StoredRecord().find(',')), std::to_string(Now()));
  // The first request makes the count 1 and its accepted answer adds 10. Count 11 gives 37
  // seconds, so the second request comes at tick 1 + 37 = 38, which the next two loops bracket.
  EXPECT_EQ(calendar.requestInterval(), 37.0f);

  Seconds(36);
  EXPECT_EQ(requests, 1);
  Seconds(1);
  EXPECT_EQ(requests, 2);
}

// An empty delegate must neither replace the fixture's callback nor be called. The counts of 1
// show that the callbacks from the constructor are still in place.
TEST_F(SDateManagerTest, EmptyCallbacksAreIgnored) {
  calendar.AddNewDayCallback({});
  calendar.AddTimeUpdateCallback({});
  calendar.AddRequestServerTimeImpl({});
  Start();
  Seconds(1);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(newDays, 1);
}

TEST_F(SDateManagerTest, SourceAnsweringZeroIsPolledWithGrowingGapsAndTheClockStaysUnset) {
  answer = [] { return int64_t{0}; };
  Start();
  Seconds(20);

  // After request n the wait is RequestInterval(n) seconds: 1, 2, 3, 5, then 8. From tick 1 that
  // gives 2, 4, 7, 12 and 20.
  EXPECT_EQ(requestTicks, (std::vector<int>{1, 2, 4, 7, 12, 20}));
  EXPECT_EQ(calendar.curTime(), 0);
  EXPECT_FALSE(SDateManager::requestTimeOk());
  EXPECT_EQ(newDays, 0);
}

TEST_F(SDateManagerTest, RequestIntervalGrowsQuadraticallyUpToSixtySeconds) {
  const std::vector<float> expected = {0, 1, 2, 3, 5, 8, 11, 15, 20, 25, 31};
  for (int c = 0; c < static_cast<int>(expected.size()); ++c)
    EXPECT_EQ(SDateManager::RequestInterval(c), expected[c]) << c;
  EXPECT_EQ(SDateManager::RequestInterval(11), 37.0f);
  EXPECT_EQ(SDateManager::RequestInterval(15), 60.0f);
  EXPECT_EQ(SDateManager::RequestInterval(40), 60.0f);
}

TEST_F(SDateManagerTest, ReturnAfterThreeHoursInTheBackgroundYieldsThatOfflineTime) {
  Start();
  Seconds(5);
  const int64_t playBefore = static_cast<int64_t>(calendar.playTime());

  // Moves the clock without running a frame, as time passes while the app is in the background.
  clock->Advance(3 * 3600 * 1000);
  calendar.EnterForeground();

  // EnterForeground has already sent the request and received the answer here. The margin of 2
  // covers the gap between the last recorded second and the moment the clock jumped.
  EXPECT_NEAR(static_cast<double>(calendar.offlineTime()), 3 * 3600, 2);
  EXPECT_EQ(calendar.curTime(), Now());
  // Foregrounding restarts the count, its request makes it 1, and the accepted answer lifts it by
  // 10.
  EXPECT_EQ(calendar.requestCount(), 11);
  EXPECT_EQ(static_cast<int64_t>(calendar.playTime()), playBefore);
}

TEST_F(SDateManagerTest, WaitingForAnAnswerAfterForegroundFreezesTheClock) {
  Start();
  Seconds(3);
  // With zero as the answer no time is accepted, so the clock that EnterForeground unset stays at
  // 0 and no play time is added while frames go on.
  answer = [] { return int64_t{0}; };
  calendar.EnterForeground();
  const float play = calendar.playTime();
  Seconds(3);
  EXPECT_EQ(calendar.curTime(), 0);
  EXPECT_EQ(calendar.playTime(), play);
}

TEST_F(SDateManagerTest, CrossingLocalMidnightSignalsExactlyOneNewDay) {
  // At one hour east, local midnight is 23:00 UTC. The next UTC midnight is found by rounding up
  // to a whole day, then moved back by 3600 seconds.
  clock->SetUtcOffset(3600);
  // 23:59:57 local time.
  const int64_t localMidnight = (Now() / kDay + 1) * kDay - 3600;
  clock->Set((localMidnight - 3) * 1000);
  Start();
  Seconds(1);
  // The first accepted time already counts as one new day, so the crossing must raise the count
  // from 1 to 2.
  ASSERT_EQ(newDays, 1);
  EXPECT_EQ(calendar.nextNewDay(), localMidnight);

  Seconds(5);
  EXPECT_EQ(newDays, 2);
  EXPECT_EQ(calendar.nextNewDay(), localMidnight + kDay);
  EXPECT_GT(calendar.countdownNewDay(), kDay - 5);
  EXPECT_LE(calendar.countdownNewDay(), kDay);
}

TEST_F(SDateManagerTest, LongFrameAddsAtMostHalfASecondToTheTick) {
  Start();
  // Each 3-second frame counts as 0.5, so the tick reaches 0.5 after the first and 1.0 after the
  // second, which sends the request.
  Frame(3.0f);
  EXPECT_EQ(requests, 0);
  Frame(3.0f);
  EXPECT_EQ(requests, 1);
}

TEST_F(SDateManagerTest, EarlierOrPreFloorAnswersAreIgnored) {
  Start();
  Seconds(1);
  const int64_t t = calendar.curTime();
  // Once a time is set, an earlier answer cannot move the clock back, while a later one such as t
  // + 50 is taken at once.
  calendar.OnTimeResponse(t - 100);
  EXPECT_EQ(calendar.curTime(), t);
  calendar.OnTimeResponse(GameTimeData::kInitialTime - 1);
  EXPECT_EQ(calendar.curTime(), t);
  calendar.OnTimeResponse(t + 50);
  EXPECT_EQ(calendar.curTime(), t + 50);
}

TEST_F(SDateManagerTest, StoredRecordIsLoadedAndTheGapToItIsOfflineTime) {
  const int64_t saved = Now() - 600;
  engine::PlayerPrefs::SetString(SDateManager::SaveKey,
                                 crypto::Base64::Encode(std::to_string(saved) + ",1500000000,42,7"));
  Start();
  EXPECT_EQ(calendar.data().createTime, 1500000000);
  EXPECT_EQ(calendar.data().loginTime, 7);

  Seconds(1);
  EXPECT_NEAR(static_cast<double>(calendar.offlineTime()), 600, 2);
  EXPECT_EQ(calendar.data().loginTime, 7);
  // Only the time field has moved on. Play time is still 42, because the second in which the time
  // is first accepted is not counted as play.
  EXPECT_EQ(StoredRecord(), std::to_string(Now()) + ",1500000000,42,7");
}

TEST_F(SDateManagerTest, ClockAdvancesOncePerTickAndPlayTimeGrows) {
  Start();
  Seconds(1);
  const int64_t start = calendar.curTime();
  Seconds(10);
  EXPECT_EQ(calendar.curTime(), start + 10);
  // Eleven seconds were run but ten are counted, since the first one only set the clock. Adding
  // whole seconds to a float is exact at this size, so plain equality holds.
  EXPECT_EQ(calendar.playTime(), 10.0f);
  EXPECT_EQ(StoredRecord().substr(0, StoredRecord().find(',')), std::to_string(start + 10));
}

struct NextDayCase {
  int64_t t;
  int32_t offset;
  int64_t expected;
};

// Shifts the time into local seconds, goes up to the next whole day and shifts back. For
// 1700000000 at +28800, local time is 1700028800, the next local day starts at 1700092800, and
// that is 1700064000 in UTC.
TEST(SDateManagerNextNewDay, IsTheNextLocalMidnight) {
  const NextDayCase cases[] = {
      {1700000000, 0, 1700006400},          // 22:13 UTC -> midnight UTC
      {1700000000, 8 * 3600, 1700064000},   // 06:13 local, east of Greenwich
      {1700000000, -5 * 3600, 1700024400},  // 17:13 local, west of Greenwich
      {1700006400, 0, 1700092800},          // exactly midnight -> the next one
      {kInt64Max, -5 * 3600, kInt64Max},    // stops at the limit instead of wrapping
      {kInt64Max, 8 * 3600, kInt64Max},
  };
  for (const NextDayCase& c : cases) {
    // The offset comes from the clock of the running runtime, so each case builds its own. The
    // directory is declared before the runtime and so outlives it.
    auto clock = std::make_shared<engine::ManualClock>(0, c.offset);
    bktest::TempDir dir;
    engine::Runtime rt(engine::RuntimeOptions{.dataDir = dir.path(), .clock = clock});
    EXPECT_EQ(SDateManager::GetNextNewDayWithLocalTime(c.t), c.expected) << c.t << " offset " << c.offset;
  }
}

// `corrupt` separates the two ways a record can be rejected. True means one error line and a copy
// of the raw text under a side key; false means a silent start from the default.
struct RecordCase {
  const char* name;
  std::string stored;
  bool corrupt;
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class SDateManagerRecord : public SDateManagerTest, public ::testing::WithParamInterface<RecordCase> {};

// Both kinds of rejection end with the same fresh record, whose createTime is the device time. For
// corrupt text the original must survive under the side key, because later saves write to the main
// one.
TEST_P(SDateManagerRecord, UnusableRecordStartsFromTheDefault) {
  engine::LogCapture log;
  engine::PlayerPrefs::SetString(SDateManager::SaveKey, GetParam().stored);
  calendar.CheckInit();

  EXPECT_EQ(calendar.data().time, GameTimeData::kInitialTime);
  EXPECT_EQ(calendar.data().playTime, 0);
  EXPECT_EQ(calendar.data().createTime, Now());
  const std::string sideKey = std::string(SDateManager::SaveKey) + "__corrupt";
  if (GetParam().corrupt) {
    EXPECT_EQ(log.Count(engine::LogLevel::Error, SDateManager::SaveKey), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(sideKey), GetParam().stored);
  } else {
    EXPECT_EQ(log.Count(engine::LogLevel::Error, SDateManager::SaveKey), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(sideKey));
  }
}

// The two dates lie one second outside the window, before 2000-01-01 and after 2200-01-01 UTC. An
// empty record or one with too few fields counts as unusable but not as corrupt.
INSTANTIATE_TEST_SUITE_P(
    Values, SDateManagerRecord,
    ::testing::Values(
        RecordCase{"Empty", "", false},
        RecordCase{"FewerThanFourFields", crypto::Base64::Encode("1600000000,5"), false},
        RecordCase{"NotBase64", "1600000000,0,0,0", true},
        RecordCase{"FieldNotAnInteger", crypto::Base64::Encode("1600000000,x,0,0"), true},
        RecordCase{"TimeAtInt64Min", crypto::Base64::Encode("-9223372036854775808,0,0,0"), true},
        RecordCase{"TimeAtInt64Max", crypto::Base64::Encode("9223372036854775807,0,0,0"), true},
        RecordCase{"TimeBefore2000", crypto::Base64::Encode("946684799,0,0,0"), true},
        RecordCase{"TimeAfter2200", crypto::Base64::Encode("7258118401,0,0,0"), true},
        RecordCase{"CreateTimeInMilliseconds", crypto::Base64::Encode("1600000000,1600000000000,0,0"), true},
        RecordCase{"NegativePlayTime", crypto::Base64::Encode("1600000000,0,-1,0"), true},
        RecordCase{"PlayTimeAtInt64Max", crypto::Base64::Encode("1600000000,0,9223372036854775807,0"), true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SDateManagerTest, RecordAtTheEdgesOfTheSaneWindowIsLoadedAndLoginTimeIsCarried) {
  // Both limits of the window and the play time limit are inclusive. loginTime has no range check,
  // so even the lowest int64 value must come back unchanged.
  const GameTimeData edge{.time = GameTimeData::kMinSaneTime,
                          .createTime = GameTimeData::kMaxSaneTime,
                          .playTime = GameTimeData::kMaxPlayTime,
                          .loginTime = kInt64Min};
  engine::PlayerPrefs::SetString(SDateManager::SaveKey, crypto::Base64::Encode(edge.ToText()));
  calendar.CheckInit();
  EXPECT_EQ(calendar.data(), edge);
}

// Else the record saved with it would be thrown away as corrupt at the next start.
TEST_F(SDateManagerTest, DeviceClockOutsideTheSaneWindowLeavesCreateTimeToTheFirstAcceptedTime) {
  clock->Set(int64_t{631152000} * 1000);  // 1990-01-01
  calendar.CheckInit();
  EXPECT_EQ(calendar.data().createTime, 0);
  calendar.SendGetTimeRequest();
  answer = [] { return int64_t{1700000000}; };
  Seconds(1);
  EXPECT_EQ(calendar.data().createTime, GameTimeData::kInitialTime);
}

TEST_F(SDateManagerTest, ServerTimeOutsideTheSaneWindowIsIgnoredLikeAFailedRequest) {
  answer = [] { return int64_t{0}; };
  calendar.CheckInit();
  // The last value is a time in milliseconds, which read as seconds lies far beyond the upper
  // limit.
  for (const int64_t bad :
       {kInt64Max, kInt64Min, int64_t{-1}, GameTimeData::kMaxSaneTime + 1, int64_t{1700000000000}}) {
    SCOPED_TRACE(bad);
    calendar.EnterForeground();  // count 1, clock unset
    calendar.OnTimeResponse(bad);
    EXPECT_EQ(calendar.curTime(), 0);
    EXPECT_FALSE(SDateManager::requestTimeOk());
    EXPECT_EQ(calendar.requestCount(), 1);  // no jump to the slow range
    EXPECT_EQ(lastUpdate, 0);
  }
  // The same call with the highest allowed value is accepted, so it was the range that kept the
  // others out.
  calendar.OnTimeResponse(GameTimeData::kMaxSaneTime);
  EXPECT_EQ(calendar.curTime(), GameTimeData::kMaxSaneTime);
}

TEST_F(SDateManagerTest, ServerBehindTheSavedTimeGivesNoOfflineTime) {
  engine::PlayerPrefs::SetString(SDateManager::SaveKey,
                                 crypto::Base64::Encode(std::to_string(Now() + 3600) + ",0,0,0"));
  // The saved time is an hour ahead of the server. The server's time still wins, and the
  // difference of -3600 is reported as 0.
  Start();
  Seconds(1);
  EXPECT_EQ(calendar.curTime(), Now());
  EXPECT_EQ(calendar.offlineTime(), 0);
}

TEST_F(SDateManagerTest, TimeRequestCounterCountsEveryRequestWithLoggingOff) {
  Util::IsLog(false);
  answer = [] { return int64_t{0}; };
  Start();
  Seconds(20);
  // With zero answers the requests fall on ticks 1, 2, 4, 7, 12 and 20, so twenty seconds hold
  // six. The foreground request below is the seventh.
  EXPECT_EQ(calendar.timeRequestsSent(), 6);
  EXPECT_EQ(calendar.timeAnswersReceived(), 6);
  calendar.EnterForeground();  // resets the back-off count, not the counter
  EXPECT_EQ(calendar.requestCount(), 1);
  EXPECT_EQ(calendar.timeRequestsSent(), 7);
  EXPECT_EQ(calendar.timeAnswersReceived(), 7);
}

struct BackOffCase {
  int zeroAnswers;
  int32_t countAfterFirstTime;
  float interval;
};
void PrintTo(const BackOffCase& c, std::ostream* os) { *os << c.zeroAnswers << "ZeroAnswers"; }

class SDateManagerBackOff : public SDateManagerTest, public ::testing::WithParamInterface<BackOffCase> {};

// The first real answer lifts a count of 9 or less by 10, into the slow range.
TEST_P(SDateManagerBackOff, FirstRealAnswerAfterZeroAnswersSetsTheInterval) {
  int calls = 0;
  answer = [this, &calls] { return ++calls <= GetParam().zeroAnswers ? int64_t{0} : Now(); };
  Start();
  // Nine zero answers put the tenth request at tick 91, well within the limit. The limit ends the
  // loop if no time is ever accepted, and the assertion then fails.
  for (int i = 0; i < 200 && !SDateManager::requestTimeOk(); ++i) Seconds(1);
  ASSERT_TRUE(SDateManager::requestTimeOk());
  EXPECT_EQ(calls, GetParam().zeroAnswers + 1);
  EXPECT_EQ(calendar.requestCount(), GetParam().countAfterFirstTime);
  EXPECT_EQ(calendar.requestInterval(), GetParam().interval);
}

// With no zero answers the count goes 1 to 11, and with eight it goes 9 to 19. With nine the count
// is already 10 when the real answer comes, so nothing is added and the wait is 31 seconds.
INSTANTIATE_TEST_SUITE_P(Boundary, SDateManagerBackOff,
                         ::testing::Values(BackOffCase{0, 11, 37.0f}, BackOffCase{8, 19, 60.0f},
                                           BackOffCase{9, 10, 31.0f}));

}  // namespace
}  // namespace Master
