/*
 * Keeps tweeners in three lists: storage owns them, active holds those being stepped, and the pool
 * holds finished ones for reuse. A tweener enters the active list in Create and returns to the
 * pool only at the end of Update, so a killed one stays in the active list, skipped, until then.
 */
#include "platform/uitk/GTweenEngine.h"

#include <algorithm>

namespace uitk {

GTweenEngine::GTweenEngine() {
  _active.reserve(64);
  _pool.reserve(64);
}

GTweenEngine::~GTweenEngine() = default;

GTweener* GTweenEngine::Create(int valueSize, const TweenValue& start, const TweenValue& end, float duration) {
  GTweener* t = nullptr;
  if (!_pool.empty()) {
    t = _pool.back();
    _pool.pop_back();
  } else {
    _storage.push_back(std::make_unique<GTweener>());
    t = _storage.back().get();
  }
  t->Reset();
  t->Start(valueSize, start, end);
  t->SetDuration(duration);
  _active.push_back(t);
  return t;
}

void GTweenEngine::Update(float dt) {
  _updating = true;
  // Tweens made by callbacks during this step wait for the next one.
  const size_t n = _active.size();
  // Indexing is needed because Create, called from a callback, may reallocate _active.
  for (size_t i = 0; i < n; ++i) _active[i]->Step(dt);
  _updating = false;
  auto kept = std::remove_if(_active.begin(), _active.end(), [this](GTweener* t) {
    if (!t->_killed) return false;
    t->Reset();
    _pool.push_back(t);
    return true;
  });
  _active.erase(kept, _active.end());
}

bool GTweenEngine::IsTweening(const GObject* target, TweenPropType prop) const {
  return GetTween(target, prop) != nullptr;
}

// Returns the oldest live match; None here means any property.
GTweener* GTweenEngine::GetTween(const GObject* target, TweenPropType prop) const {
  if (target == nullptr) return nullptr;
  for (GTweener* t : _active) {
    if (!t->_killed && t->_target == target && (prop == TweenPropType::None || t->_prop == prop)) return t;
  }
  return nullptr;
}

void GTweenEngine::Kill(const GObject* target, TweenPropType prop, bool anyProp, bool complete) {
  if (target == nullptr) return;
  // Completion callbacks may create tweens for the same target; the fixed count leaves those
  // running.
  const size_t n = _active.size();
  for (size_t i = 0; i < n; ++i) {
    GTweener* t = _active[i];
    if (!t->_killed && t->_target == target && (anyProp || t->_prop == prop)) t->Kill(complete);
  }
}

void GTweenEngine::KillAll() {
  // Killing without completing runs no callbacks, so _active cannot grow during the loop.
  for (GTweener* t : _active) t->Kill(false);
}

int GTweenEngine::activeCount() const {
  return static_cast<int>(std::count_if(_active.begin(), _active.end(), [](GTweener* t) { return !t->_killed; }));
}

}  // namespace uitk
