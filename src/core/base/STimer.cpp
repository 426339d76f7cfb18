#include "core/base/STimer.h"

#include <utility>

namespace Master {

STimer::~STimer() = default;

STimer::TimerNode* STimer::Find(std::string_view key) const {
  auto found = _timers.find(key);
  return found == _timers.end() ? nullptr : found->second;
}

STimer::TimerNode* STimer::NewNode() {
  TimerNode* node = _freeNodes;
  if (node) {
    _freeNodes = node->_poolNext;
    *node = TimerNode{};
  } else {
    _storage.push_back(std::make_unique<TimerNode>());
    node = _storage.back().get();
  }
  return node;
}

// A disposed node may still be followed by a running walk; it returns to the
// pool only once no step is in progress.
void STimer::Recycle(TimerNode* node) {
  node->_listener = nullptr;
  node->_key.reset();
  if (_updateDepth > 0) {
    node->_poolNext = _pendingReclaim;
    _pendingReclaim = node;
  } else {
    node->_poolNext = _freeNodes;
    _freeNodes = node;
  }
}

void STimer::Link(TimerNode* node) {
  node->_prev = _tail;
  node->_next = nullptr;
  if (_tail) _tail->_next = node;
  else _head = node;
  _tail = node;
  _count += 1;
}

void STimer::SetTimer(float interval, std::function<void()> callback, std::optional<std::string> key,
                      int32_t runCount) {
  TimerNode* node = nullptr;
  if (key) {
    TimerNode* existing = Find(*key);
    if (existing && !existing->_disposed) node = existing;
  }
  if (!node) {
    node = NewNode();
    node->_running = true;
    node->_key = key;
    if (key) _timers.insert_or_assign(*key, node);
    if (_isLocked) {
      node->_tagToAdd = true;
      _delayAddList.push_back(node);
    } else {
      Link(node);
    }
  }
  node->_listener = std::move(callback);
  node->_interval = interval;
  node->_runCount = runCount;
  node->_runIndex = 0;
  node->_passTime = 0;
}

void STimer::RemoveNode(TimerNode* node) {
  if (node->_disposed) return;
  node->_tagToAdd = false;
  if (node->_prev) node->_prev->_next = node->_next;
  else _head = node->_next;
  if (node->_next) node->_next->_prev = node->_prev;
  else _tail = node->_prev;
  if (node->_key) {
    auto found = _timers.find(*node->_key);
    if (found != _timers.end() && found->second == node) _timers.erase(found);
  }
  node->_listener = nullptr;
  node->_disposed = true;
  if (!_isLocked) {
    node->_next = nullptr;
    node->_prev = nullptr;
  }
  _count -= 1;
  Recycle(node);
}

void STimer::RemoveTimer(std::string_view key) {
  TimerNode* node = Find(key);
  if (!node) return;
  const bool linked = node->_prev || node->_next || _head == node || _tail == node;
  if (linked) {
    RemoveNode(node);
    return;
  }
  _timers.erase(_timers.find(key));
  node->_tagToAdd = false;
  if (!node->_disposed) {
    node->_disposed = true;
    // A node waiting in the delayed-add list is reclaimed when that list is drained.
    if (!_isLocked) Recycle(node);
  }
}

void STimer::PauseTimerByKey(std::string_view key) {
  if (TimerNode* node = Find(key)) node->_running = false;
}

void STimer::ResumeTimerByKey(std::string_view key) {
  if (TimerNode* node = Find(key)) node->_running = true;
}

void STimer::ReClock(std::string_view key) {
  if (TimerNode* node = Find(key)) node->_passTime = 0;
}

void STimer::SetInterval(std::string_view key, float interval) {
  if (TimerNode* node = Find(key)) node->_interval = interval;
}

void STimer::SetPassTime(std::string_view key, float passTime) {
  if (TimerNode* node = Find(key)) node->_passTime = passTime;
}

float STimer::GetPassTime(std::string_view key) const {
  const TimerNode* node = Find(key);
  return node ? node->_passTime : 0.0f;
}

float STimer::GetLeftTime(std::string_view key) const {
  const TimerNode* node = Find(key);
  return node ? node->_interval - node->_passTime : 0.0f;
}

void STimer::CallTimer(std::string_view key) {
  if (TimerNode* node = Find(key)) node->_passTime = node->_interval;
}

int32_t STimer::GetRunIndex(std::string_view key) const {
  const TimerNode* node = Find(key);
  return node ? node->_runIndex : 0;
}

bool STimer::HasTimer(std::string_view key) const {
  const TimerNode* node = Find(key);
  return node && !node->_disposed;
}

void STimer::Clear() {
  for (TimerNode* node = _head; node;) {
    TimerNode* next = node->_next;
    node->_listener = nullptr;
    node->_disposed = true;
    node->_tagToAdd = false;
    node->_next = nullptr;
    node->_prev = nullptr;
    Recycle(node);
    node = next;
  }
  _head = nullptr;
  _tail = nullptr;
  _count = 0;
  _timers.clear();
}

void STimer::StepNode(TimerNode* node, float delta) {
  if (!node->_running || node->_disposed) return;
  const float old = node->_passTime;
  node->_passTime = old + delta;
  if (node->_passTime < node->_interval) return;
  if (node->_interval <= 0 && old <= 0) return;
  node->_passTime -= node->_interval;
  node->_runIndex += 1;
  if (node->_runCount > 0 && node->_runIndex >= node->_runCount) {
    std::function<void()> callback = std::move(node->_listener);
    RemoveNode(node);
    if (callback) callback();
    return;
  }
  if (!node->_listener) return;
  // The callback may re-arm its own key (replacing the function while it runs),
  // so it runs from a local and is put back only if nothing replaced it.
  std::function<void()> callback = std::move(node->_listener);
  node->_listener = nullptr;
  struct PutBack {
    TimerNode* node;
    std::function<void()>& callback;
    ~PutBack() {
      if (!node->_disposed && !node->_listener) node->_listener = std::move(callback);
    }
  } putBack{node, callback};
  callback();
}

void STimer::Update(float delta) {
  if (_count <= 0) return;
  _isLocked = true;
  _updateDepth += 1;
  struct Epilogue {
    STimer* timer;
    ~Epilogue() { timer->EndUpdate(); }
  } epilogue{this};
  for (TimerNode* node = _head; node;) {
    StepNode(node, delta);
    TimerNode* next = node->_next;
    if (node->_disposed) {
      node->_next = nullptr;
      node->_prev = nullptr;
    }
    node = next;
  }
}

// Also runs when a callback throws, so the lock never sticks and timers added
// during the step still join the list.
void STimer::EndUpdate() {
  _isLocked = false;
  if (!_delayAddList.empty()) {
    for (TimerNode* node : _delayAddList) {
      if (!node->_disposed && node->_tagToAdd) {
        node->_tagToAdd = false;
        Link(node);
      } else if (node->_disposed) {
        Recycle(node);
      }
    }
    _delayAddList.clear();
  }
  _updateDepth -= 1;
  if (_updateDepth == 0) {
    while (_pendingReclaim) {
      TimerNode* node = _pendingReclaim;
      _pendingReclaim = node->_poolNext;
      node->_poolNext = _freeNodes;
      _freeNodes = node;
    }
  }
}

}  // namespace Master
