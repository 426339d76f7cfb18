#include "sdk/utils/Loom.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <utility>

#include "core/base/SystemState.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace sdk::utils {

namespace {
constexpr float kNeverDue = std::numeric_limits<float>::infinity();
}  // namespace

Loom::Shared& Loom::State() { return Master::SystemState::Of<Shared>(); }

Loom* Loom::Current() {
  Shared& s = State();
  if (!s.initialized && engine::Application::isPlaying()) {
    s.initialized = true;
    engine::GameObject* object = engine::GameObject::Create("Loom");
    s.current = object->AddComponent<Loom>();
    engine::DontDestroyOnLoad(object);
  }
  return s.current;
}

void Loom::Awake() {
  Shared& s = State();
  s.current = this;
  s.initialized = true;
}

void Loom::OnDestroy() {
  // A later run of the engine builds a fresh queue instead of using a dead one.
  Shared& s = State();
  if (s.current == this) {
    s.current = nullptr;
    s.initialized = false;
  }
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
  if (time != 0) {
    const float due = engine::Time::time() + time;
    std::lock_guard lock(_delayedLock);
    _delayed.push_back(DelayedQueueItem{due, std::move(action)});
    if (due < _nextDue.load(std::memory_order_relaxed)) _nextDue.store(due, std::memory_order_release);
  } else {
    std::lock_guard lock(_actionsLock);
    _actions.push_back(std::move(action));
    _hasActions.store(true, std::memory_order_release);
  }
}

void Loom::Update() {
  if (_hasActions.load(std::memory_order_acquire)) {
    {
      std::lock_guard lock(_actionsLock);
      _currentActions.clear();
      std::swap(_currentActions, _actions);
      _hasActions.store(false, std::memory_order_relaxed);
    }
    // Outside the lock: an action may queue more, which run on the next frame.
    for (auto& action : _currentActions) action();
  }
  // A delayed action is due a positive time after its posting, so never on the frame that posts it.
  const float nextDue = _nextDue.load(std::memory_order_acquire);
  if (nextDue == kNeverDue) return;
  const float now = engine::Time::time();
  if (nextDue <= now) RunDueDelayed(now);
}

void Loom::RunDueDelayed(float now) {
  {
    std::lock_guard lock(_delayedLock);
    _currentDelayed.clear();
    float nextDue = kNeverDue;
    auto keep = _delayed.begin();
    for (auto it = _delayed.begin(); it != _delayed.end(); ++it) {
      if (it->Time <= now) {
        _currentDelayed.push_back(std::move(*it));
      } else {
        nextDue = std::min(nextDue, it->Time);
        if (keep != it) *keep = std::move(*it);
        ++keep;
      }
    }
    _delayed.erase(keep, _delayed.end());
    _nextDue.store(nextDue, std::memory_order_relaxed);
  }
  for (auto& item : _currentDelayed) item.Action();
}

void Loom::RunAsync(std::function<void()> action) {
  // Claim a slot atomically so racing callers cannot push the count past the cap.
  int32_t running = _numThreads.load();
  while (running >= MaxThreads || !_numThreads.compare_exchange_weak(running, running + 1)) {
    if (running >= MaxThreads) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      running = _numThreads.load();
    }
  }
  std::thread([action = std::move(action)] {
    try {
      action();
    } catch (...) {
      // Background work has no one to report to.
    }
    _numThreads.fetch_sub(1);
  }).detach();
}

}  // namespace sdk::utils
