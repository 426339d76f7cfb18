/*
 * Each accepted time, whether an answer through OnTimeResponse or the one-second tick, goes
 * through SetCurrentTime, which derives offline time, detects the day change, saves and then calls
 * the listeners. CheckInit must run first, because it loads the saved time from which offline time
 * and the next midnight are measured. SendGetTimeRequest then arms the polling, and Update drives
 * both the clock and the requests. EnterForeground drops the current time, so the clock stands
 * still until a new answer is accepted.
 */
#include "core/SDateManager.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerPrefsMgr.h"
#include "core/SDataManager.h"
#include "core/Util.h"
#include "core/base/Saturating.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace Master {
namespace {

constexpr const char* kTag = "DateManager";
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kOfflineLogSeconds = 10;
// One frame adds at most this much to the tick, so after a long stall the clock lags until a later
// answer moves it on.
constexpr float kMaxTickStep = 0.5f;
constexpr float kMaxRequestInterval = 60.0f;

// An empty callback is ignored.
template <class D>
void AddOnce(std::vector<D>& list, const D& callback) {
  if (!callback) return;
  std::erase(list, callback);
  list.push_back(callback);
}

// By index, each entry copied before its call: a callback may add or remove entries.
template <class D, class... A>
void InvokeAll(const std::vector<D>& list, A... args) {
  for (size_t i = 0; i < list.size(); ++i) {
    const D callback = list[i];
    callback(args...);
  }
}

}  // namespace

SDateManager& SDateManager::instance() { return SystemState::Of<SDateManager>(); }

// Grows with the square of the count: 1 gives 1 s, 3 gives 3, 11 gives 37, 14 gives 59, and from
// 15 on the cap of 60 holds. Using double keeps a large count from overflowing.
float SDateManager::RequestInterval(int32_t requestCount) {
  if (requestCount == 0) return 0;
  const double c = requestCount;
  return std::min(kMaxRequestInterval, static_cast<float>(std::floor(0.3 * c * c + 1.0)));
}

// Cuts the tick to whole UTC days, shifts by the zone offset and adds a day. With an offset of
// 28800, tick 100000 gives 86400 - 28800 + 86400 = 144000; tick 144000 is no longer below that and
// gives 230400.
int64_t SDateManager::GetNextNewDayWithLocalTime(int64_t secondTick) {
  const int64_t offset = engine::Runtime::Current().clock().UtcOffsetSeconds();
  const int64_t a = Saturating::Add(Saturating::Sub((secondTick / kDaySeconds) * kDaySeconds, offset), kDaySeconds);
  return secondTick < a ? a : Saturating::Add(a, kDaySeconds);
}

void SDateManager::CheckInit() {
  if (_isInit) return;
  _isInit = true;
  LoadData();
  // A device clock outside the sane window leaves it for the first accepted time.
  const int64_t deviceNow = engine::Runtime::Current().clock().NowUnixMillis() / 1000;
  if (_data.createTime == 0 && GameTimeData::IsSaneTime(deviceNow)) _data.createTime = deviceNow;
  _lastSaveTime = _data.time;
  // Based on the saved time, so a midnight that passed while the game was closed is noticed at the
  // first accepted time.
  _nextNewDay = GetNextNewDayWithLocalTime(_data.time);
}

void SDateManager::LoadData() {
  const std::string stored = PlayerPrefsMgr::GetString(SaveKey);
  const StoredGameTimeData record = GameTimeData::FromStored(stored);
  if (record.data) {
    _data = *record.data;
    return;
  }
  // A bad record must not stop start-up: keep it aside and start from the default record.
  engine::Debug::LogError(std::string("SDateManager->LoadData: corrupt ") + SaveKey + ", " + record.error);
  PlayerPrefsMgr::SetString(std::string(SaveKey) + SDataManager::CorruptSuffix, stored);
  SDataManager::NeedFlushData();
  _data = GameTimeData{};
}

void SDateManager::SaveData() {
  // Offline time is measured from here, so this moves with each write.
  _lastSaveTime = _data.time;
  PlayerPrefsMgr::SetString(SaveKey, _data.ToStored());
  SDataManager::NeedFlushData();
  _isDirty = false;
  _saveInterval = 1;
}

// Sends nothing itself: with a count of 0 the interval is 0, so the next second tick sends the
// request.
void SDateManager::SendGetTimeRequest() {
  _requestPassTime = 0;
  _requestInterval = RequestInterval(_requestCount);
}

void SDateManager::RequestTime() {
  _requestCount = Saturating::Increment(_requestCount);
  _timeRequestsSent += 1;
  if (Util::IsLog()) {
    Util::LogDebug(kTag,
                   "requestTime:" + std::to_string(_requestCount) + ", interval:" + Util::LogText(_requestInterval));
  }
  // A callback may answer inside this call, as SPlayer's does, so the count is raised before it.
  InvokeAll(_requestServerTimeImpl);
}

void SDateManager::OnTimeResponse(int64_t timeStampSeconds) {
  if (Util::IsLog()) {
    Util::LogDebug(kTag, "OnTimeResponse:" + std::to_string(timeStampSeconds) +
                             ", curTime:" + Util::TimeLogStr(_curTime) +
                             ", nextNewDate:" + Util::TimeLogStr(_nextNewDay) + ",ct:" + std::to_string(_curTime) +
                             ", nt:" + std::to_string(_nextNewDay) + ", requestCount:" + std::to_string(_requestCount));
  }
  _timeAnswersReceived += 1;
  // 0 means no time yet; a time outside the sane window is no better.
  if (timeStampSeconds == 0 || !GameTimeData::IsSaneTime(timeStampSeconds)) return;
  // The first usable answer lifts the count, for example from 1 to 11, and so the wait from 1 s to
  // 37 s; unusable answers returned above and keep the quick retries.
  if (_requestCount <= 9) _requestCount += 10;
  _requestInterval = RequestInterval(_requestCount);
  _requestPassTime = 0;
  _requestTimeOk = true;
  SetCurrentTime(timeStampSeconds);
}

void SDateManager::SetCurrentTime(int64_t t) {
  if (t < GameTimeData::kInitialTime || t > GameTimeData::kMaxSaneTime) return;
  // Time does not run backwards here unless EnterForeground has set _curTime to 0.
  if (_curTime != 0 && t < _curTime) return;
  // A record still at the initial time has no earlier session, so its offline time comes out as 0.
  if (_data.time == GameTimeData::kInitialTime) _lastSaveTime = t;
  if (_data.createTime == 0) _data.createTime = _data.time;

  // A server behind the last saved time gives no offline time, not a negative one.
  _offlineTime = std::max<int64_t>(0, Saturating::Sub(t, _lastSaveTime));
  bool save = false;
  if (_offlineTime >= kOfflineLogSeconds) {
    Util::LogDebug(kTag, " set offline time:" + std::to_string(_offlineTime));
    save = true;
  } else if (_curTime == 0) {
    save = true;
  }

  _curTime = t;
  _data.time = t;
  _isDirty = true;
  _countdownNewDay = Saturating::Sub(_nextNewDay, t);

  bool newDay = false;
  if (t >= _nextNewDay) {
    Util::LogDebug(kTag, "NewDay curTime:" + std::to_string(_curTime) + ", nextNewDay:" + std::to_string(_nextNewDay) +
                             ", offlineTime:" + std::to_string(_offlineTime));
    // Counting from the current time turns several missed midnights into one new-day event.
    _nextNewDay = GetNextNewDayWithLocalTime(_curTime);
    Util::LogDebug(kTag, "NextNewDay Time:" + Util::TimeLogStr(_nextNewDay));
    _countdownNewDay = Saturating::Sub(_nextNewDay, _curTime);
    SaveData();
    newDay = true;
  } else if (save) {
    SaveData();
  }

  // Time listeners run before new-day ones, so the latter already see the new time.
  InvokeAll(_onTimeUpdateCallback, _curTime);
  if (newDay) OnNewDay();
}

void SDateManager::OnNewDay() { InvokeAll(_onNewDayCallback); }

void SDateManager::Update() {
  _secondTickInterval += std::min(engine::Time::unscaledDeltaTime(), kMaxTickStep);
  if (_secondTickInterval >= 1.0f) {
    _secondTickInterval -= 1.0f;
    OnSecondTick();
  }
}

void SDateManager::OnSecondTick() {
  if (_requestTimeOk && _curTime != 0) {
    _data.playTime = std::min(_data.playTime + 1, GameTimeData::kMaxPlayTime);
    SetCurrentTime(Saturating::Add(_curTime, 1));
  }
  _requestPassTime += 1;
  if (_requestPassTime >= _requestInterval) {
    _requestPassTime = 0;
    RequestTime();
    _requestInterval = RequestInterval(_requestCount);
  }
  _saveInterval -= 1;
  // The tick above marks the record dirty, so while time runs it is saved every second.
  if (_saveInterval <= 0 && _isDirty) {
    _saveInterval = 1;
    SaveData();
  }
}

// The reset comes before the request, because an answer arriving inside RequestTime would
// otherwise be wiped.
void SDateManager::EnterForeground() {
  _requestCount = 0;
  _curTime = 0;
  _requestTimeOk = false;
  RequestTime();
}

void SDateManager::AddNewDayCallback(const Delegate<void()>& callback) { AddOnce(_onNewDayCallback, callback); }
void SDateManager::RemoveNewDayCallback(const Delegate<void()>& callback) { std::erase(_onNewDayCallback, callback); }
void SDateManager::AddTimeUpdateCallback(const Delegate<void(int64_t)>& callback) {
  AddOnce(_onTimeUpdateCallback, callback);
}
void SDateManager::RemoveTimeUpdateCallback(const Delegate<void(int64_t)>& callback) {
  std::erase(_onTimeUpdateCallback, callback);
}
void SDateManager::AddRequestServerTimeImpl(const Delegate<void()>& callback) {
  AddOnce(_requestServerTimeImpl, callback);
}
void SDateManager::RemoveRequestServerTimeImpl(const Delegate<void()>& callback) {
  std::erase(_requestServerTimeImpl, callback);
}

}  // namespace Master
