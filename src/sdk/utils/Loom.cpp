#include "sdk/utils/Loom.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace sdk::utils {

Loom* Loom::Current() {
  if (!_initialized && engine::Application::isPlaying()) {
    _initialized = true;
    engine::GameObject* object = engine::GameObject::Create("Loom");
    _current = object->AddComponent<Loom>();
    engine::DontDestroyOnLoad(object);
  }
  return _current;
}

void Loom::Awake() {
  _current = this;
  _initialized = true;
}

void Loom::OnDestroy() {
  // A later run of the engine builds a fresh queue instead of using a dead one.
  if (_current == this) {
    _current = nullptr;
    _initialized = false;
  }
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
  if (time != 0) {
    const float due = engine::Time::time() + time;
    std::lock_guard lock(_delayedLock);
    _delayed.push_back(DelayedQueueItem{due, std::move(action)});
  } else {
    std::lock_guard lock(_actionsLock);
    _actions.push_back(std::move(action));
  }
}

void Loom::Update() {
  {
    std::lock_guard lock(_actionsLock);
    _currentActions.clear();
    std::swap(_currentActions, _actions);
  }
  // Outside the lock: an action may queue more, which run on the next frame.
  for (auto& action : _currentActions) action();

  const float now = engine::Time::time();
  {
    std::lock_guard lock(_delayedLock);
    _currentDelayed.clear();
    auto keep = _delayed.begin();
    for (auto it = _delayed.begin(); it != _delayed.end(); ++it) {
      if (it->Time <= now) {
        _currentDelayed.push_back(std::move(*it));
      } else {
        if (keep != it) *keep = std::move(*it);
        ++keep;
      }
    }
    _delayed.erase(keep, _delayed.end());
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
