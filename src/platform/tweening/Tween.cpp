/*
 * Carries out the calls on a tween handle, which holds only a manager, an id and a generation. The
 * calls look the tween up again each time, so nothing read earlier is kept in the handle. When the
 * lookup finds nothing, queries return false, zero or empty and setters do nothing but still
 * return the handle for chaining.
 */
#include "platform/tweening/Tween.h"

#include <algorithm>
#include <limits>

#include "platform/tweening/TweenManager.h"

namespace tweening {

bool Tween::IsActive() const { return _manager && _manager->Live(_id, _generation); }

// False for a tween that is still running and also for one that is no longer live; IsActive tells
// the two apart.
bool Tween::IsComplete() const {
  const detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr;
  return state && state->complete();
}

bool Tween::IsPlaying() const {
  const detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr;
  return state && state->playing();
}

// Looks at the id alone, so a handle to a sequence that is no longer live still answers true.
bool Tween::IsSequence() const { return _manager && TweenManager::IsSequenceId(_id); }

float Tween::Elapsed() const {
  const detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr;
  return state ? static_cast<float>(state->position) : 0.0f;
}

float Tween::Duration() const {
  const detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr;
  if (!state) return 0.0f;
  if (state->loops < 0) return std::numeric_limits<float>::infinity();
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
  return state->delay + state->duration * static_cast<float>(state->loops);
}

void* Tween::Target() const {
  return _manager && _manager->Live(_id, _generation) ? _manager->HooksOf(_id).target : nullptr;
}

std::optional<Color> Tween::PathGizmoColor() const {
  const detail::TweenExtra* extra = _manager ? _manager->LiveTweenExtra(_id, _generation) : nullptr;
  return extra ? extra->pathOptions.gizmoColor : std::nullopt;
}

Tween& Tween::SetTarget(void* target) {
  if (_manager && _manager->Live(_id, _generation)) _manager->HooksOf(_id).target = target;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr)
    state->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr) state->ease = ease;
  return *this;
}

// Any negative count becomes -1, which Duration reports as infinite; 0 becomes 1, so a tween plays
// at least once.
Tween& Tween::SetLoops(int count) {
  if (detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr)
    state->loops = count < 0 ? -1 : std::max(1, count);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr) state->relative(relative);
  return *this;
}

Tween& Tween::SetUpdateManual(bool manual) {
  if (detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr) state->manual(manual);
  return *this;
}

// There is one callback per hook, so a second call replaces the first.
Tween& Tween::OnComplete(TweenCallback callback) {
  if (_manager && _manager->Live(_id, _generation)) _manager->HooksOf(_id).onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
  if (_manager && _manager->Live(_id, _generation)) _manager->HooksOf(_id).onKill = std::move(callback);
  return *this;
}

// The generation goes along with the id, as no Live check is made here.
void Tween::Kill(bool complete) {
  if (_manager) _manager->Kill(_id, _generation, complete);
}

void Tween::Goto(float position, bool andPlay) {
  if (_manager) _manager->Goto(_id, _generation, position, andPlay);
}

// Only sets the flag; the position stays where it was, so Play after Pause carries on from there.
void Tween::Play() {
  if (detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr) state->playing(true);
}

void Tween::Pause() {
  if (detail::TweenState* state = _manager ? _manager->Live(_id, _generation) : nullptr) state->playing(false);
}

}  // namespace tweening
