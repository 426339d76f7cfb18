// The game calendar: Unix seconds anchored on a trusted time source and advanced by a
// one-second tick; polls the source with a growing interval, derives offline time,
// signals local midnight and accumulates play time. Persisted under "S_GameTimeData".
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameTimeData.h"
#include "core/base/Delegate.h"

namespace Master {

class SDateManager {
 public:
  using GameTimeData = Master::GameTimeData;
  static constexpr const char* SaveKey = "S_GameTimeData";

  // The calendar of the system state.
  static SDateManager& instance();

  void CheckInit();
  void SendGetTimeRequest();
  void EnterForeground();
  void OnTimeResponse(int64_t timeStampSeconds);
  // Once per frame, on unscaled time.
  void Update();
  void OnNewDay();

  // Adding first removes the same callback, so none is registered twice; an empty one is ignored.
  void AddNewDayCallback(const Delegate<void()>& callback);
  void RemoveNewDayCallback(const Delegate<void()>& callback);
  void AddTimeUpdateCallback(const Delegate<void(int64_t)>& callback);
  void RemoveTimeUpdateCallback(const Delegate<void(int64_t)>& callback);
  void AddRequestServerTimeImpl(const Delegate<void()>& callback);
  void RemoveRequestServerTimeImpl(const Delegate<void()>& callback);

  int64_t countdownNewDay() const { return _countdownNewDay; }
  static bool requestTimeOk() { return instance()._requestTimeOk; }
  float playTime() const { return static_cast<float>(_data.playTime); }
  int64_t offlineTime() const { return _offlineTime; }
  int64_t curTime() const { return _curTime; }
  int64_t nextNewDay() const { return _nextNewDay; }
  // Drives the back-off: reset on return to the foreground and raised by 10 on the first answer.
  int32_t requestCount() const { return _requestCount; }
  // Every time request sent since start-up; never reset.
  int64_t timeRequestsSent() const { return _timeRequestsSent; }
  // Every answer handed to OnTimeResponse since start-up, 0 and ignored ones included.
  int64_t timeAnswersReceived() const { return _timeAnswersReceived; }
  float requestInterval() const { return _requestInterval; }
  const GameTimeData& data() const { return _data; }

  // The next local midnight after `secondTick` (Unix seconds), in the engine clock's time zone.
  static int64_t GetNextNewDayWithLocalTime(int64_t secondTick);
  // Seconds between requests after `requestCount` requests.
  static float RequestInterval(int32_t requestCount);

 private:
  friend class SystemState;
  SDateManager() = default;
  void LoadData();
  void SaveData();
  void RequestTime();
  void SetCurrentTime(int64_t t);
  void OnSecondTick();

  int64_t _curTime = 0;
  bool _isInit = false;
  GameTimeData _data;
  int64_t _lastSaveTime = 0;
  int64_t _nextNewDay = 0;
  int32_t _requestCount = 0;
  int64_t _timeRequestsSent = 0;
  int64_t _timeAnswersReceived = 0;
  int64_t _offlineTime = 0;
  bool _isDirty = false;
  int32_t _saveInterval = 1;
  float _requestPassTime = 0;
  float _requestInterval = 0;
  std::vector<Delegate<void(int64_t)>> _onTimeUpdateCallback;
  std::vector<Delegate<void()>> _onNewDayCallback;
  std::vector<Delegate<void()>> _requestServerTimeImpl;
  int64_t _countdownNewDay = 0;
  bool _requestTimeOk = false;
  float _secondTickInterval = 0;
};

}  // namespace Master
