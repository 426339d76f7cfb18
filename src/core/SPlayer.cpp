/*
 * Starts the game's systems once in CheckInit and then drives them frame by frame from Update. The
 * calendar calls back into OnTimeUpdate and OnNewDay, which pass the event on to the presenters,
 * and asks for the time through RequestServerTime, whose answer goes back by ResponseServerTime.
 * Presenters are kept sorted by falling priority and are walked in that order in each phase. Other
 * code joins in through update callbacks or through the listener, keyed by an object pointer.
 */
#include "core/SPlayer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/PresenterRegistry.h"
#include "core/SDataManager.h"
#include "core/SDateManager.h"
#include "core/SPlayerComponent.h"
#include "core/SPlayerUiStage.h"
#include "core/base/SystemState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "sdk/Sdk.h"
#include "sdk/SdkAb.h"
#include "sdk/utils/Loom.h"
#include "ui/tw.h"

namespace Master {

namespace {
constexpr int kTargetFrameRate = 60;
// The engine's "never sleep" screen timeout.
constexpr int kNeverSleep = -1;
constexpr int kTweenCapacity = 750;
constexpr int kSequenceCapacity = 300;
// The absence must exceed this: exactly 10 s sends no offline tick, though the calendar already
// saves at once for it.
constexpr int64_t kOfflineTickMinSeconds = 10;
}  // namespace

SPlayer::SPlayer() = default;

SPlayer& SPlayer::instance() { return SystemState::Of<SPlayer>(); }

bool SPlayer::IsEmptyPackage() { return instance()._isEmptyPackage; }
void SPlayer::IsEmptyPackage(bool value) { instance()._isEmptyPackage = value; }

SPlayer::Listener& SPlayer::listener() { return instance()._listener; }
STimer& SPlayer::timer() { return instance()._timer; }

int64_t SPlayer::curTime() { return instance()._curTime; }
void SPlayer::curTime(int64_t value) { instance()._curTime = value; }
// _curTime keeps its old value after a return to the foreground, so the calendar's flag is needed
// to tell that the time is confirmed again.
bool SPlayer::isTimeOk() { return curTime() > 0 && SDateManager::instance().requestTimeOk(); }

// Three independent conditions must agree: the switch, the pause count and the separate pause
// flag.
bool SPlayer::isRunning() {
  const SPlayer& p = instance();
  return p._isRunning && p._pauseGame <= 0 && !p._isPauseGameOtherTag;
}
void SPlayer::isRunning(bool value) {
  instance()._isRunning = value;
  instance().UpdateRunningState();
}
void SPlayer::AddPauseGame() {
  instance()._pauseGame += 1;
  instance().UpdateRunningState();
}
// Pairs with AddPauseGame: after two adds, one call leaves the count at 1 and the game paused, and
// the second resumes it.
void SPlayer::CostPauseGame() {
  instance()._pauseGame -= 1;
  instance().UpdateRunningState();
}
bool SPlayer::isPauseGameOtherTag() { return instance()._isPauseGameOtherTag; }
void SPlayer::isPauseGameOtherTag(bool value) {
  instance()._isPauseGameOtherTag = value;
  instance().UpdateRunningState();
}
bool SPlayer::useNetworkTime() { return instance()._useNetworkTime; }
void SPlayer::useNetworkTime(bool value) { instance()._useNetworkTime = value; }

void SPlayer::UpdateRunningState() {
  const int32_t state = isRunning() ? 1 : 0;
  if (state == _runningState) return;
  // Stored before the event, so a listener that changes the pause state compares against the new
  // value. Changes that leave the combined state alone, such as a second pause, emit nothing.
  _runningState = state;
  _listener.EmitEvent(EventType::OnRunningChange);
}

void SPlayer::AddUpdate(const UpdateCallback& callback) {
  if (!callback) return;
  // Removing first keeps a callback from running twice per frame.
  RemoveUpdate(callback);
  instance().s_updateCallback.Add(callback);
}

void SPlayer::RemoveUpdate(const UpdateCallback& callback) { instance().s_updateCallback.Remove(callback); }

void SPlayer::InvokeUpdateCallbacks() {
  s_updateCallback.ForEach([](const UpdateCallback& callback) { callback(); });
}

// Drops what was registered under this key with the presenters and the player. Callbacks given to
// AddUpdate are not covered and need RemoveUpdate.
void SPlayer::RemoveAllListener(const void* objKey) {
  for (ISRemoveAbleContainer* container : instance().s_presenterListeners) container->Remove(objKey);
  instance()._listener.Remove(objKey);
}

// Takes ownership of the presenter but keeps only a plain pointer to its listener container, which
// must therefore stay valid. The stable sort keeps the order of adding among equals: priorities 5,
// 0, 5 become first 5, second 5, 0.
void SPlayer::AddPresenterImpl(std::unique_ptr<SPresenter> presenter, ISRemoveAbleContainer* listener) {
  SPlayer& p = instance();
  if (listener) p.s_presenterListeners.push_back(listener);
  p.s_presenters.push_back(std::move(presenter));
  std::stable_sort(p.s_presenters.begin(), p.s_presenters.end(),
                   [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

bool SPlayer::HasPresenter(std::type_index type) {
  for (const auto& p : instance().s_presenters) {
    // Compares the exact dynamic type, so a presenter of a derived class does not count as its
    // base.
    if (std::type_index(typeid(*p)) == type) return true;
  }
  return false;
}

const std::vector<std::unique_ptr<SPresenter>>& SPlayer::presenters() { return instance().s_presenters; }

void SPlayer::LogPresenterError(const std::string& typeName, const char* what) {
  engine::Debug::LogError("Player:create presenter failed:" + typeName + ", " + what);
}

void SPlayer::LoadAllPresenter() {
  for (const std::type_index& type : ReflectionUtils::GetSubClassName(typeid(SPresenter))) {
    if (HasPresenter(type)) continue;
    const PresenterRegistry::Entry* entry = PresenterRegistry::Find(type);
    if (!entry) continue;
    // Caught per type, so one presenter that fails to build is logged and the rest still load.
    try {
      std::unique_ptr<SPresenter> presenter = entry->create();
      // Fetched before the move below, which leaves the local pointer empty.
      ISRemoveAbleContainer* container = entry->listenerOf(*presenter);
      AddPresenterImpl(std::move(presenter), container);
    } catch (const std::exception& e) {
      LogPresenterError(entry->name, e.what());
    } catch (...) {
      LogPresenterError(entry->name, "unknown exception");
    }
  }
}

float SPlayer::totalPlayTime() { return SDateManager::instance().playTime(); }
// A float holds whole seconds exactly only up to 16777216; 16777217 would already be rounded.
float SPlayer::offlineTime() { return static_cast<float>(SDateManager::instance().offlineTime()); }

// CheckInit runs the installers once, so they have to be added before it.
void SPlayer::AddComponentInstaller(ComponentInstaller installer) {
  if (installer) instance()._componentInstallers.push_back(std::move(installer));
}

int64_t SPlayer::countdownNewDay() const { return SDateManager::instance().countdownNewDay(); }

void SPlayer::CheckInit() {
  if (_isInit) return;
  _isInit = true;
  sdk::Sdk::OnGameInit();

  engine::Application::sleepTimeout(kNeverSleep);
  engine::Application::targetFrameRate(kTargetFrameRate);

  ConfigureUiToolkit();

  sdk::utils::Loom::Current();
  EnsureUiCaptureCamera();
  SDataManager::instance().CheckInit();

  SDateManager& calendar = SDateManager::instance();
  calendar.CheckInit();
  // Registered before the first time request can go out, so the first accepted time reaches the
  // player.
  calendar.AddNewDayCallback(Delegate<void()>(this, &SPlayer::OnNewDay));
  calendar.AddTimeUpdateCallback(Delegate<void(int64_t)>(this, &SPlayer::OnTimeUpdate));
  calendar.AddRequestServerTimeImpl(Delegate<void()>(this, &SPlayer::RequestServerTime));

  // The host lives as long as the Runtime; its component ends the system state with it.
  engine::GameObject* host = engine::GameObject::Create("SPlayer");
  engine::DontDestroyOnLoad(host);
  _component = host->AddComponent<SPlayerComponent>();
  _component->player(this);
  for (const ComponentInstaller& install : _componentInstallers) install(*host);

  tw::Manager().SetCapacity(kTweenCapacity, kSequenceCapacity);

  LoadAllPresenter();
  // Each phase finishes for all presenters before the next begins, so OnInit can count on every
  // OnAwake having run. Walking by index stays valid if a call makes the vector grow.
  for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnAwake();
  for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnInit();
  for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnEnter();
  _isInitAllPresenter = true;

  // Only arms the polling; the request itself leaves on a later calendar tick, when the presenters
  // have already entered.
  calendar.SendGetTimeRequest();
}

void SPlayer::Update() {
  if (!_isInit) return;
  const float dt = engine::Time::deltaTime();
  // Counts deltaTime, while the calendar counts capped unscaled time, so the two second ticks need
  // not coincide.
  _secondTickInterval += dt;
  _timer.Update(dt);
  InvokeUpdateCallbacks();
  _listener.EmitEvent(EventType::OnUpdate);
  for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->Update(dt);
  SDateManager::instance().Update();
  if (_secondTickInterval >= 1.0f) {
    // The remainder is kept and at most one tick is sent per frame: a sum of 2.5 ticks now and,
    // with 1.5 left, again in the next frame.
    _secondTickInterval -= 1.0f;
    if (_isInitAllPresenter) {
      for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnSecondTick();
    }
    _listener.EmitEvent(EventType::OnSecondTick);
  }
  // Comes after the callbacks, presenters and calendar, so a flush they ask for is handled in the
  // same frame.
  SDataManager::instance().Update();
  // Tweens on the manual clock stand still while the game is paused.
  if (isRunning()) tw::UpdateTweenX(dt);
}

void SPlayer::OnTimeUpdate(int64_t time) {
  _curTime = time;
  // Whole seconds from the calendar: a float would round long absences.
  const int64_t offline = SDateManager::instance().offlineTime();
  // Called for every accepted time, also each second, when the calendar's offline time is normally
  // 1; the threshold filters those out. An answer that jumps more than 10 s ahead during play
  // passes it too.
  if (offline > kOfflineTickMinSeconds && _isInitAllPresenter) {
    for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnOfflineTimeTick(offline);
  }
}

void SPlayer::OnNewDay() {
  // _curTime is already the new day's time, because the calendar calls OnTimeUpdate first.
  engine::Debug::Log("Player:on new day:" + std::to_string(_curTime));
  for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnNewDay();
  _listener.EmitEvent(EventType::OnNewDay);
}

void SPlayer::OnGameInitFinish() {
  // Set before the event, so a listener registering during it is called directly.
  _isGameInitFinish = true;
  _listener.EmitEvent(EventType::OnGameInitFinish);
}

void SPlayer::RequestServerTime() {
  // Without network time no answer is given, and the calendar waits until ResponseServerTime is
  // called another way.
  if (!_useNetworkTime) return;
  if (sdk::SdkAb::HadInitNtpTime()) {
    ResponseServerTime(sdk::SdkAb::GetCurrentNtpTime() / 1000);
  } else {
    // 0 means no time yet: the calendar counts the answer but keeps its short retry interval.
    ResponseServerTime(0);
  }
}

void SPlayer::ResponseServerTime(int64_t time) { SDateManager::instance().OnTimeResponse(time); }

void SPlayer::OnEnterMainScene() {
  _isEnterMainScene = true;
  for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnEnterMainScene();
}

void SPlayer::OnExitMainScene() {
  for (size_t i = 0; i < s_presenters.size(); ++i) s_presenters[i]->OnExitMainScene();
}

void SPlayer::Listener::OnGameInitFinish(const void* objKey, Action callback) {
  // A late registration runs at once and is not stored, since the event has already been sent.
  if (SPlayer::instance()._isGameInitFinish) {
    if (callback) callback();
    return;
  }
  Add(objKey, EventType::OnGameInitFinish, std::move(callback));
}
void SPlayer::Listener::OnSecondTick(const void* objKey, Action callback) {
  // Stored under objKey, so RemoveAllListener with the same key drops it again.
  Add(objKey, EventType::OnSecondTick, std::move(callback));
}
void SPlayer::Listener::OnRunningChange(const void* objKey, Action callback) {
  Add(objKey, EventType::OnRunningChange, std::move(callback));
}
void SPlayer::Listener::OnUpdate(const void* objKey, Action callback) {
  Add(objKey, EventType::OnUpdate, std::move(callback));
}
void SPlayer::Listener::OnNewDay(const void* objKey, Action callback) {
  Add(objKey, EventType::OnNewDay, std::move(callback));
}

}  // namespace Master
