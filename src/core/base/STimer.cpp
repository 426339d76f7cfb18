#include "core/base/STimer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace Master {

namespace {

// Timers this many frames (at the current delta) or fewer from due are
// stepped every frame instead of sleeping.
constexpr float kNearFrames = 48;
// Frames of history kept before the longest sleepers are woken to catch up.
constexpr uint64_t kHistoryFrames = 1u << 14;
constexpr int kCatchUpPerFrame = 64;
// Timer nodes come from slabs, handed out in creation order; slabs double
// from the first size up to the largest.
constexpr size_t kFirstSlab = 8;
constexpr size_t kLargestSlab = 256;

}  // namespace

STimer::STimer() = default;
STimer::~STimer() = default;

STimer::TimerNode* STimer::Find(std::string_view key) const {
  auto found = _timers.find(key);
  return found == _timers.end() ? nullptr : found->second;
}

STimer::TimerNode* STimer::NewNode() {
  TimerNode* node = _freeNodes;
  if (node) {
    _freeNodes = node->_ageNext;
    *node = TimerNode{};
  } else {
    if (_storage.empty() || _slabUsed == _slabSize) {
      _slabSize = _storage.empty() ? kFirstSlab : std::min(2 * _slabSize, kLargestSlab);
      _storage.push_back(std::make_unique<TimerNode[]>(_slabSize));
      _slabUsed = 0;
    }
    node = &_storage.back()[_slabUsed++];
  }
  return node;
}

// A disposed node may still be held by a running walk or by the near list; it
// returns to the pool only once nothing can reach it.
void STimer::Recycle(TimerNode* node) {
  node->_listener = nullptr;
  node->_key = nullptr;
  if (_walking || node->_place != Place::None) {
    if (node->_place == Place::None) {
      node->_ageNext = _pendingReclaim;
      _pendingReclaim = node;
    }
    return;  // a Near or Walk node is recycled when the walk drops it
  }
  node->_ageNext = _freeNodes;
  _freeNodes = node;
}

void STimer::Link(TimerNode* node) {
  node->_prev = _tail;
  node->_next = nullptr;
  if (_tail)
    _tail->_next = node;
  else
    _head = node;
  _tail = node;
  node->_linked = true;
  node->_seq = _nextSeq++;
  _count += 1;
}

// --- clocks -------------------------------------------------------------------

uint64_t STimer::Through(const TimerNode* node) const {
  if (_walking && node->_linked && node->_seq > _cursor) return _frame - 1;
  return _frame;
}

float STimer::Replay(float passTime, uint64_t fromFrame, uint64_t toFrame) const {
  for (uint64_t frame = fromFrame + 1; frame <= toFrame; ++frame) passTime += _history[frame - _historyBase];
  return passTime;
}

float STimer::Current(const TimerNode* node) const {
  if (!node->_running || node->_disposed || !node->_linked) return node->_passTime;
  return Replay(node->_passTime, node->_lastFrame, Through(node));
}

void STimer::Sync(TimerNode* node) {
  node->_passTime = Current(node);
  node->_lastFrame = Through(node);
}

// --- where timers wait ----------------------------------------------------------

// `span` is the clock distance the near timers may be from due. A timer whose
// clock is not plain (NaN, infinite, no interval) may sleep too: it sleeps
// with a key that wakes it every frame.
bool STimer::StaysNear(const TimerNode* node, float span) { return !(node->_interval - node->_passTime >= span); }

void STimer::Schedule(TimerNode* node) {
  if (_walking && node->_seq > _cursor) {
    // Ahead of the walk: it still gets this frame's step.
    node->_place = Place::Walk;
    _ahead.push_back(node);
    std::push_heap(_ahead.begin(), _ahead.end(),
                   [](const TimerNode* a, const TimerNode* b) { return a->_seq > b->_seq; });
    return;
  }
  Sleep(node);
}

void STimer::Unschedule(TimerNode* node) {
  if (node->_place == Place::Heap) HeapRemove(node);
}

void STimer::Reschedule(TimerNode* node) {
  if (!node->_linked || node->_disposed || !node->_running) return;
  switch (node->_place) {
    case Place::Heap:
      HeapRemove(node);
      Schedule(node);
      break;
    case Place::None: Schedule(node); break;
    case Place::Near:
    case Place::Walk: break;  // stepped by the walk with its new clock
  }
}

// --- commands -----------------------------------------------------------------

void STimer::SetTimer(float interval, std::function<void()> callback, std::optional<std::string> key,
                      int32_t runCount) {
  TimerNode* node = nullptr;
  if (key) {
    TimerNode* existing = Find(*key);
    if (existing && !existing->_disposed) node = existing;
  }
  const bool created = node == nullptr;
  if (created) {
    node = NewNode();
    node->_running = true;
    if (key) node->_key = &_timers.insert_or_assign(std::move(*key), node).first->first;
  }
  node->_listener = std::move(callback);
  node->_interval = interval;
  node->_runCount = runCount;
  node->_runIndex = 0;
  node->_passTime = 0;
  node->_lastFrame = Through(node);
  if (created) {
    if (_walking) {
      node->_tagToAdd = true;
      _delayAddList.push_back(node);
    } else {
      Link(node);
      node->_lastFrame = _frame;
      Schedule(node);
    }
  } else {
    Reschedule(node);
  }
}

void STimer::RemoveNode(TimerNode* node) {
  if (node->_disposed) return;
  node->_passTime = Current(node);
  node->_tagToAdd = false;
  if (node->_prev)
    node->_prev->_next = node->_next;
  else
    _head = node->_next;
  if (node->_next)
    node->_next->_prev = node->_prev;
  else
    _tail = node->_prev;
  node->_next = nullptr;
  node->_prev = nullptr;
  node->_linked = false;
  if (node->_key) {
    auto found = _timers.find(*node->_key);
    node->_key = nullptr;
    if (found != _timers.end() && found->second == node) _timers.erase(found);
  }
  Unschedule(node);
  node->_listener = nullptr;
  node->_disposed = true;
  _count -= 1;
  Recycle(node);
}

void STimer::RemoveTimer(std::string_view key) {
  TimerNode* node = Find(key);
  if (!node) return;
  if (node->_linked) {
    RemoveNode(node);
    return;
  }
  node->_key = nullptr;
  _timers.erase(_timers.find(key));
  node->_tagToAdd = false;
  if (!node->_disposed) {
    node->_disposed = true;
    // A node waiting in the delayed-add list is reclaimed when that list is drained.
    if (!_walking) Recycle(node);
  }
}

void STimer::PauseTimerByKey(std::string_view key) {
  TimerNode* node = Find(key);
  if (!node || !node->_running) return;
  Sync(node);
  node->_running = false;
  Unschedule(node);  // a Near or Walk node is dropped by the walk
}

void STimer::ResumeTimerByKey(std::string_view key) {
  TimerNode* node = Find(key);
  if (!node || node->_running) return;
  node->_running = true;
  node->_lastFrame = Through(node);
  if (node->_place == Place::None) Reschedule(node);
}

void STimer::ReClock(std::string_view key) { SetPassTime(key, 0.0f); }

void STimer::SetInterval(std::string_view key, float interval) {
  TimerNode* node = Find(key);
  if (!node) return;
  Sync(node);
  node->_interval = interval;
  Reschedule(node);
}

void STimer::SetPassTime(std::string_view key, float passTime) {
  TimerNode* node = Find(key);
  if (!node) return;
  node->_passTime = passTime;
  node->_lastFrame = Through(node);
  Reschedule(node);
}

float STimer::GetPassTime(std::string_view key) const {
  const TimerNode* node = Find(key);
  return node ? Current(node) : 0.0f;
}

float STimer::GetLeftTime(std::string_view key) const {
  const TimerNode* node = Find(key);
  return node ? node->_interval - Current(node) : 0.0f;
}

void STimer::CallTimer(std::string_view key) {
  TimerNode* node = Find(key);
  if (!node) return;
  node->_passTime = node->_interval;
  node->_lastFrame = Through(node);
  Reschedule(node);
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
    node->_passTime = Current(node);
    Unschedule(node);
    node->_listener = nullptr;
    node->_disposed = true;
    node->_tagToAdd = false;
    node->_next = nullptr;
    node->_prev = nullptr;
    node->_linked = false;
    Recycle(node);
    node = next;
  }
  _head = nullptr;
  _tail = nullptr;
  _count = 0;
  // Timers waiting to join the list stay, but lose their names with the map.
  for (TimerNode* node : _delayAddList) node->_key = nullptr;
  _timers.clear();
}

// --- the step -------------------------------------------------------------------

// `old` is the clock before this frame, `now` after adding this frame's delta.
void STimer::StepNode(TimerNode* node, float old, float now) {
  node->_passTime = now;
  node->_lastFrame = _frame;
  if (now < node->_interval) return;
  if (node->_interval <= 0 && old <= 0) return;
  _current = node;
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
  if (_count <= 0 || _walking) return;
  _frame += 1;
  if (_history.empty()) _historyBase = _frame;
  _history.push_back(delta);
  const bool forward = delta >= 0 && std::isfinite(delta);
  if (forward && delta > 0) {
    _sum += static_cast<double>(delta);
    _sumError += _sum * 0x1p-52;
    _movingFrames += 1;
  }
  _lastDelta = delta;
  // A frame that moves clocks back (or to infinity) steps every timer.
  if (!forward) {
    WakeDue(true);
  } else {
    if (_wakeBoundsStale) UpdateWakeBounds();
    if (!(_sum + _sumError < _wakeSum && _movingFrames < _wakeFrames)) WakeDue(false);
  }
  if (_near.empty() && _woken.empty()) {
    // Every timer sleeps and none can be due: nothing to step.
    if (_frame % 64 == 0 || (_ageHead && _frame - _ageHead->_lastFrame > kHistoryFrames)) TrimHistory();
    return;
  }

  _walking = true;
  _cursor = 0;
  _nearIndex = 0;
  _nearKept = 0;
  _nearInPlace = true;
  _wokenIndex = 0;
  struct Epilogue {
    STimer* timer;
    bool completed = false;
    ~Epilogue() {
      timer->FinishWalk(completed);
      timer->EndUpdate();
    }
  } epilogue{this};
  Walk(delta);
  epilogue.completed = true;
}

// Steps the near timers, the woken ones and those changed ahead of the walk,
// merged in list order. The near timers that stay near are kept in place
// (compacted) until some other timer joins them between two of them.
void STimer::Walk(float delta) {
  const auto later = [](const TimerNode* a, const TimerNode* b) { return a->_seq > b->_seq; };
  constexpr uint64_t kNone = UINT64_MAX;
  const float nearSpan = kNearFrames * delta;
  const size_t nearCount = _near.size();
  size_t read = 0;
  size_t kept = 0;
  bool inPlace = true;
  // Put the walk's position back where FinishWalk reads it.
  struct Position {
    STimer* timer;
    size_t& read;
    size_t& kept;
    bool& inPlace;
    ~Position() {
      timer->_nearIndex = read;
      timer->_nearKept = kept;
      timer->_nearInPlace = inPlace;
    }
  } position{this, read, kept, inPlace};
  const auto keepNear = [&](TimerNode* node, bool wasNear) {
    if (inPlace) {
      if (wasNear) {
        _near[kept++] = node;
        return;
      }
      _nextNear.assign(_near.begin(), _near.begin() + static_cast<std::ptrdiff_t>(kept));
      inPlace = false;
    }
    node->_place = Place::Near;
    _nextNear.push_back(node);
  };
  while (true) {
    // The next timer in list order among the three sources.
    if (inPlace) {
      const uint64_t otherSeq = std::min(_wokenIndex < _woken.size() ? _woken[_wokenIndex]->_seq : kNone,
                                         _ahead.empty() ? kNone : _ahead.front()->_seq);
      // Fast run over near timers that are not due and stay near.
      const uint64_t frame = _frame;
      // Without woken or queued timers nothing can come between two near
      // ones, and the run need not compare list positions. The step's
      // constants are copies: stores to timers cannot change them.
      const auto run = [&, frame, delta, nearSpan, nearCount](auto bounded) {
        // The positions live in registers here; `read` and `kept` are brought
        // up to date before a callback runs and when the run stops.
        TimerNode** near = _near.data();
        size_t at = read;
        size_t keep = kept;
        while (at < nearCount) {
          TimerNode* node = near[at];
          if constexpr (decltype(bounded)::value) {
            if (node->_seq >= otherSeq) break;
          }
          if (node->_lastFrame + 1 != frame || !node->_running || node->_disposed) break;
          const float old = node->_passTime;
          const float now = old + delta;
          if (now < node->_interval) {
            if (!(node->_interval - now < nearSpan)) break;
            node->_passTime = now;
            node->_lastFrame = frame;
            if (keep != at) near[keep] = node;
            ++keep;
            ++at;
            continue;
          }
          read = at + 1;
          kept = keep;
          _cursor = node->_seq;
          node->_place = Place::Walk;
          StepNode(node, old, now);
          if (node->_place == Place::Walk) {
            if (node->_disposed || !node->_running) {
              node->_place = Place::None;
              if (node->_disposed) Recycle(node);
            } else if (StaysNear(node, nearSpan)) {
              node->_place = Place::Near;
              _near[kept++] = node;
            } else {
              node->_place = Place::None;
              Sleep(node);
            }
          }
          near = _near.data();
          at = read;
          keep = kept;
          // A callback may have changed a timer ahead of the walk.
          if (!_ahead.empty() && _ahead.front()->_seq < otherSeq) break;
        }
        read = at;
        kept = keep;
      };
      if (otherSeq == kNone)
        run(std::false_type{});
      else
        run(std::true_type{});
    }
    // (Callbacks run by the fast run may have queued timers ahead.)
    const uint64_t wokenSeq = _wokenIndex < _woken.size() ? _woken[_wokenIndex]->_seq : kNone;
    const uint64_t aheadSeq = _ahead.empty() ? kNone : _ahead.front()->_seq;
    const uint64_t otherSeq = std::min(wokenSeq, aheadSeq);
    TimerNode* node;
    bool wasNear = false;
    if (read < nearCount && _near[read]->_seq < otherSeq) {
      node = _near[read++];
      wasNear = true;
    } else if (otherSeq == kNone) {
      break;
    } else if (wokenSeq < aheadSeq) {
      node = _woken[_wokenIndex++];
    } else {
      node = _ahead.front();
      std::pop_heap(_ahead.begin(), _ahead.end(), later);
      _ahead.pop_back();
    }
    if (node->_disposed || !node->_running || !node->_linked) {
      node->_place = Place::None;
      if (node->_disposed) Recycle(node);
      continue;
    }
    const float old =
        node->_lastFrame + 1 == _frame ? node->_passTime : Replay(node->_passTime, node->_lastFrame, _frame - 1);
    const float now = old + delta;
    if (now < node->_interval) {
      // Not due: the common case, kept out of the call.
      node->_passTime = now;
      node->_lastFrame = _frame;
      if (StaysNear(node, nearSpan)) {
        keepNear(node, wasNear);
      } else {
        node->_place = Place::None;
        Sleep(node);
      }
      continue;
    }
    _cursor = node->_seq;
    node->_place = Place::Walk;
    StepNode(node, old, now);
    if (node->_place != Place::Walk) continue;
    if (node->_disposed || !node->_running) {
      node->_place = Place::None;
      if (node->_disposed) Recycle(node);
    } else if (StaysNear(node, nearSpan)) {
      if (wasNear) node->_place = Place::Near;
      keepNear(node, wasNear);
    } else {
      node->_place = Place::None;
      Sleep(node);
    }
  }
  _current = nullptr;
}

// Ends the walk. When a callback threw, the timers it had not reached yet miss
// this frame's step, as if the walk had stopped there.
void STimer::FinishWalk(bool completed) {
  _walking = false;
  if (!completed) {
    const uint64_t stopped = _cursor;
    for (TimerNode* node = _head; node; node = node->_next) {
      if (node->_seq <= stopped) continue;
      if (node->_running) {
        node->_passTime = Replay(node->_passTime, node->_lastFrame, _frame - 1);
        node->_lastFrame = _frame;
      }
      if (node->_place == Place::Heap) HeapRemove(node);  // slept again below with its new clock
    }
    for (; _nearIndex < _near.size(); ++_nearIndex) {
      TimerNode* node = _near[_nearIndex];
      if (node->_place != Place::Near) continue;
      if (_nearInPlace)
        _near[_nearKept++] = node;
      else
        _nextNear.push_back(node);
    }
    const auto release = [this](TimerNode* node) {
      if (node->_place != Place::Walk) return;
      node->_place = Place::None;
      if (node->_disposed) Recycle(node);
    };
    for (; _wokenIndex < _woken.size(); ++_wokenIndex) release(_woken[_wokenIndex]);
    for (TimerNode* node : _ahead) release(node);
    if (_current) release(_current);  // the timer whose callback threw
    for (TimerNode* node = _head; node; node = node->_next) {
      if (node->_place == Place::None && node->_running) Sleep(node);
    }
  }
  _cursor = 0;
  _current = nullptr;
  if (_nearInPlace) {
    _near.resize(_nearKept);
  } else {
    _near.swap(_nextNear);
    _nextNear.clear();
  }
  _woken.clear();
  _ahead.clear();
}

// Timers added during the step join the list now and start stepping next frame.
void STimer::EndUpdate() {
  if (!_delayAddList.empty()) {
    for (TimerNode* node : _delayAddList) {
      if (!node->_disposed && node->_tagToAdd) {
        node->_tagToAdd = false;
        Link(node);
        node->_lastFrame = _frame;
        if (node->_running) {
          if (StaysNear(node, kNearFrames * _lastDelta)) {
            node->_place = Place::Near;
            _near.push_back(node);
          } else {
            Sleep(node);
          }
        }
      } else if (node->_disposed) {
        Recycle(node);
      }
    }
    _delayAddList.clear();
  }
  while (_pendingReclaim) {
    TimerNode* node = _pendingReclaim;
    _pendingReclaim = node->_ageNext;
    node->_ageNext = _freeNodes;
    _freeNodes = node;
  }
  TrimHistory();
}

// Drops deltas no sleeper needs; sleepers that would hold on to too long a
// history catch up a few at a time.
void STimer::TrimHistory() {
  for (int i = 0; i < kCatchUpPerFrame && _ageHead && _frame - _ageHead->_lastFrame > kHistoryFrames; ++i) {
    TimerNode* node = _ageHead;
    Sync(node);
    HeapRemove(node);
    Sleep(node);
  }
  const uint64_t keepFrom = _ageHead ? _ageHead->_lastFrame + 1 : _frame + 1;
  const uint64_t drop = keepFrom - _historyBase;
  if (drop == 0) return;
  if (drop >= _history.size()) {
    _history.clear();
    _historyBase = keepFrom;
  } else if (drop > _history.size() / 2 && drop > 1024) {
    _history.erase(_history.begin(), _history.begin() + static_cast<std::ptrdiff_t>(drop));
    _historyBase = keepFrom;
  }
}

}  // namespace Master
