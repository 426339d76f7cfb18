// The process-wide root of the runtime framework: one ordered frame step for
// timers, per-frame callbacks, presenters, the calendar tick, saved data and
// the manual-clock tweens; the running (pause) state; the server-time bridge.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/MasterConst.h"
#include "core/SPresenter.h"
#include "core/base/Delegate.h"
#include "core/base/ISRemoveAbleContainer.h"
#include "core/base/ReflectionUtils.h"
#include "core/base/SEventDispatch.h"
#include "core/base/STimer.h"
#include "core/base/SnapshotList.h"

namespace engine {
class GameObject;
}

namespace Master {

class SPlayerComponent;

class SPlayer {
 public:
  enum class EventType : int32_t {
    OnGameInitFinish = 0,
    OnSecondTick = 1,
    OnRunningChange = 2,
    OnUpdate = 3,
    OnNewDay = 4
  };

  // The player's events; every callback is registered under an owner key.
  class Listener : public SEventDispatch<EventType> {
   public:
    // Runs the callback at once, unregistered, when the game init already finished.
    void OnGameInitFinish(const void* objKey, Action callback);
    void OnSecondTick(const void* objKey, Action callback);
    void OnRunningChange(const void* objKey, Action callback);
    void OnUpdate(const void* objKey, Action callback);
    void OnNewDay(const void* objKey, Action callback);
  };

  using UpdateCallback = Delegate<void()>;
  // Attaches a component to the persistent "SPlayer" object during CheckInit.
  using ComponentInstaller = std::function<void(engine::GameObject&)>;

  // Saved-data options use the placeholder key prefix while true.
  static bool IsEmptyPackage();
  static void IsEmptyPackage(bool value);

  // The player of the system state (see SystemState): made on first use, ended
  // with the Runtime whose object carries its component.
  static SPlayer& instance();
  static Listener& listener();
  static STimer& timer();

  // Server time, Unix seconds.
  static int64_t curTime();
  static void curTime(int64_t value);
  static bool isTimeOk();

  static bool isRunning();
  static void isRunning(bool value);
  static void AddPauseGame();
  static void CostPauseGame();
  static bool isPauseGameOtherTag();
  static void isPauseGameOtherTag(bool value);
  static bool useNetworkTime();
  static void useNetworkTime(bool value);

  // Never registers the same callback twice; an empty callback is ignored.
  static void AddUpdate(const UpdateCallback& callback);
  static void RemoveUpdate(const UpdateCallback& callback);
  // Drops the owner from every presenter's listener and from the player's.
  static void RemoveAllListener(const void* objKey);

  template <class T>
  static T* AddPresenter(std::unique_ptr<T> presenter);
  // The presenter of exactly type T, created on first use; null if creation throws.
  template <class T>
  static T* GetPresenter();
  static bool HasPresenter(std::type_index type);
  static const std::vector<std::unique_ptr<SPresenter>>& presenters();
  // One presenter of each registered class not yet present; failures are logged and skipped.
  static void LoadAllPresenter();

  static float totalPlayTime();
  static float offlineTime();

  static void AddComponentInstaller(ComponentInstaller installer);

  bool isInitValid() const { return _isInit; }
  bool IsEnterMainScene() const { return _isEnterMainScene; }
  int64_t countdownNewDay() const;
  SPlayerComponent* component() const { return _component; }

  // Start-up, once per system state.
  void CheckInit();
  void OnEnterMainScene();
  void OnExitMainScene();

  virtual void OnTimeUpdate(int64_t time);
  virtual void OnNewDay();
  // The frame step.
  virtual void Update();
  virtual void OnGameInitFinish();
  virtual void RequestServerTime();
  virtual void ResponseServerTime(int64_t time);

  virtual ~SPlayer() = default;
  SPlayer(const SPlayer&) = delete;
  SPlayer& operator=(const SPlayer&) = delete;

 private:
  friend class SPlayerComponent;
  friend class SystemState;
  SPlayer();

  static void AddPresenterImpl(std::unique_ptr<SPresenter> presenter, ISRemoveAbleContainer* listener);
  static void LogPresenterError(const std::string& typeName, const char* what);
  void UpdateRunningState();
  void InvokeUpdateCallbacks();

  // State read through the player's static interface.
  std::vector<std::unique_ptr<SPresenter>> s_presenters;
  std::vector<ISRemoveAbleContainer*> s_presenterListeners;
  STimer _timer;
  Listener _listener;
  int64_t _curTime = 0;
  int32_t _pauseGame = 0;
  bool _isPauseGameOtherTag = false;
  bool _useNetworkTime = Configure::Master::MasterConst::UseNetworkTime;
  // Each frame calls the callbacks registered when its call began.
  SnapshotList<UpdateCallback> s_updateCallback;
  bool _isRunning = true;
  int32_t _runningState = 1;
  std::vector<ComponentInstaller> _componentInstallers;
  bool _isEmptyPackage = false;

  // Instance state.
  bool _isInit = false;
  float _secondTickInterval = 0;
  bool _isGameInitFinish = false;
  bool _isInitAllPresenter = false;
  SPlayerComponent* _component = nullptr;
  bool _isEnterMainScene = false;
};

template <class T>
T* SPlayer::AddPresenter(std::unique_ptr<T> presenter) {
  T* raw = presenter.get();
  if (!raw) return nullptr;
  ISRemoveAbleContainer* container = ReflectionUtils::GetListenerContainer(*raw);
  AddPresenterImpl(std::move(presenter), container);
  return raw;
}

template <class T>
T* SPlayer::GetPresenter() {
  for (const auto& p : instance().s_presenters) {
    if (typeid(*p) == typeid(T)) return static_cast<T*>(p.get());
  }
  try {
    return AddPresenter(std::make_unique<T>());
  } catch (const std::exception& e) {
    LogPresenterError(ReflectionUtils::TypeName(typeid(T)), e.what());
  } catch (...) {
    LogPresenterError(ReflectionUtils::TypeName(typeid(T)), "unknown exception");
  }
  return nullptr;
}

}  // namespace Master
