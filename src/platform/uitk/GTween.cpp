/*
 * Runs a value from start to end over time and hands it to an object property, a callback or both.
 * The engine calls Step with each time slice; Step advances the clock, waits out the delay, finds
 * the round and ratio, eases, applies the value and calls back. Finishing or killing only sets
 * flags, and the engine collects the tween afterwards. The static calls that make tweens return a
 * tweener even without a stage.
 */
#include "platform/uitk/GTween.h"

#include <algorithm>
#include <cmath>

#include "platform/uitk/GObject.h"
#include "platform/uitk/GProgressBar.h"
#include "platform/uitk/GTweenEngine.h"
#include "platform/uitk/Stage.h"

namespace uitk {

GTweener& GTweener::SetDelay(float seconds) {
  _delay = seconds;
  return *this;
}
GTweener& GTweener::SetDuration(float seconds) {
  _duration = seconds;
  return *this;
}
GTweener& GTweener::SetEase(tweening::Ease ease) {
  _ease = ease;
  return *this;
}
GTweener& GTweener::SetRepeat(int times, bool yoyo) {
  _repeat = times;
  _yoyo = yoyo;
  return *this;
}
GTweener& GTweener::SetTimeScale(float scale) {
  _timeScale = scale;
  return *this;
}
// Keeps a bare pointer without owning the object, which must stay alive while the tween can still
// apply values.
GTweener& GTweener::SetTarget(GObject* target, TweenPropType prop) {
  _target = target;
  _prop = prop;
  return *this;
}
GTweener& GTweener::SetUserData(void* data) {
  _userData = data;
  return *this;
}
GTweener& GTweener::SetPaused(bool paused) {
  _paused = paused;
  return *this;
}
GTweener& GTweener::OnUpdate(std::function<void(GTweener&)> callback) {
  _onUpdate = std::move(callback);
  return *this;
}
GTweener& GTweener::OnStart(std::function<void(GTweener&)> callback) {
  _onStart = std::move(callback);
  return *this;
}
GTweener& GTweener::OnComplete(std::function<void()> callback) {
  _onComplete = std::move(callback);
  return *this;
}
GTweener& GTweener::OnComplete1(std::function<void(GTweener&)> callback) {
  _onComplete1 = std::move(callback);
  return *this;
}

// Restores the defaults and drops the callbacks with whatever they captured. _shakeSeed is left
// alone, so a reused tweener continues its number sequence.
void GTweener::Reset() {
  _target = nullptr;
  _prop = TweenPropType::None;
  _userData = nullptr;
  _start = _end = _value = _delta = TweenValue{};
  _valueSize = 1;
  _delay = _duration = _elapsed = _normalizedTime = 0;
  _timeScale = 1;
  _repeat = 0;
  _yoyo = _paused = _killed = _started = false;
  _ended = 0;
  _shakeAmplitude = 0;
  _ease = tweening::Ease::OutQuad;
  _onUpdate = nullptr;
  _onStart = nullptr;
  _onComplete = nullptr;
  _onComplete1 = nullptr;
}

void GTweener::Start(int valueSize, const TweenValue& start, const TweenValue& end) {
  _valueSize = valueSize;
  _start = start;
  _end = end;
  // Makes value() return the start value during the delay.
  _value = start;
}

void GTweener::Kill(bool complete) {
  if (_killed) return;
  if (complete) {
    if (_ended == 0) {
      const float total = _duration * static_cast<float>(_repeat < 0 ? 1 : _repeat + 1);
      _elapsed = _delay + total;
      // With yoyo, an odd repeat count ends on a backward round, so the final value is the start:
      // one repeat runs 0 to 1, then 1 to 0.
      _normalizedTime = (_yoyo && _repeat % 2 == 1) ? 0.0f : 1.0f;
      const float r = _normalizedTime;
      const TweenValue old = _value;
      _value.x = _start.x + (_end.x - _start.x) * r;
      _value.y = _start.y + (_end.y - _start.y) * r;
      _value.z = _start.z + (_end.z - _start.z) * r;
      _value.w = _start.w + (_end.w - _start.w) * r;
      _value.d = _start.d + (_end.d - _start.d) * r;
      _delta = {_value.x - old.x, _value.y - old.y, _value.z - old.z, _value.w - old.w, _value.d - old.d};
      _ended = 1;
      Apply();
    }
    // Runs before _killed is set. A nested Kill finds _ended at 1 and the callbacks already taken,
    // so they do not run twice.
    CallComplete();
  }
  _killed = true;
}

// A negative time becomes 0. Step(0) applies the value at once, with callbacks, and completes the
// tween if the time lies past its last round.
void GTweener::Seek(float time) {
  _elapsed = _delay + std::max(0.0f, time);
  Step(0);
}

// Moving the callbacks out first means each runs at most once, and one that replaces its own slot
// does not destroy the function being executed.
void GTweener::CallComplete() {
  auto c0 = std::move(_onComplete);
  auto c1 = std::move(_onComplete1);
  _onComplete = nullptr;
  _onComplete1 = nullptr;
  if (c1) c1(*this);
  if (c0) c0();
}

void GTweener::Apply() {
  if (_target == nullptr || _target->isDisposed()) return;
  switch (_prop) {
    case TweenPropType::None: break;
    case TweenPropType::X: _target->x(_value.x); break;
    case TweenPropType::Y: _target->y(_value.x); break;
    case TweenPropType::XY: _target->SetXY(_value.x, _value.y); break;
    case TweenPropType::Width: _target->width(_value.x); break;
    case TweenPropType::Height: _target->height(_value.x); break;
    case TweenPropType::Size: _target->SetSize(_value.x, _value.y); break;
    case TweenPropType::ScaleX: _target->scaleX(_value.x); break;
    case TweenPropType::ScaleY: _target->scaleY(_value.x); break;
    case TweenPropType::Scale: _target->SetScale(_value.x, _value.y); break;
    case TweenPropType::Rotation: _target->rotation(_value.x); break;
    case TweenPropType::Alpha: _target->alpha(_value.x); break;
    case TweenPropType::Progress:
      if (GProgressBar* bar = _target->asProgress()) bar->Update(_value.d);
      break;
  }
}

void GTweener::Step(float dt) {
  if (_killed || _ended == 1) return;
  // The time scale stretches the delay too. Pausing stops the clock, but a tween past its delay
  // still applies its value and calls OnUpdate.
  if (!_paused) _elapsed += dt * _timeScale;
  if (_elapsed < _delay) return;
  if (!_started) {
    _started = true;
    if (_onStart) _onStart(*this);
    if (_killed) return;
  }
  const float t = _elapsed - _delay;
  int round = 0;
  float local = t;
  bool done = false;
  // A zero duration finishes in the first step that reaches the delay, at ratio 1 and whatever the
  // repeat count. It also keeps the division below from seeing zero.
  if (_duration <= 0) {
    done = true;
    local = 0;
  } else {
    // With duration 2, one repeat and yoyo, t = 2.5 gives round 1, local 0.5 and ratio 0.25, which
    // yoyo turns into 0.75.
    round = static_cast<int>(std::floor(t / _duration));
    local = t - static_cast<float>(round) * _duration;
    // Overshoot is cut back to the end of the last round: duration 1, two repeats and t = 3.4 give
    // round 2 at ratio 1.
    if (_repeat >= 0 && round > _repeat) {
      done = true;
      round = _repeat;
      local = _duration;
    }
  }
  float ratio = _duration > 0 ? local / _duration : 1.0f;
  if (_yoyo && round % 2 == 1) ratio = 1 - ratio;
  _normalizedTime = ratio;
  const float eased = tweening::Evaluate(_ease, ratio);
  const TweenValue old = _value;
  _value.x = _start.x + (_end.x - _start.x) * eased;
  _value.y = _start.y + (_end.y - _start.y) * eased;
  _value.z = _start.z + (_end.z - _start.z) * eased;
  _value.w = _start.w + (_end.w - _start.w) * eased;
  _value.d = _start.d + (_end.d - _start.d) * static_cast<double>(eased);
  if (_shakeAmplitude > 0 && !done) {
    auto next = [this] {
      _shakeSeed = _shakeSeed * 1664525u + 1013904223u;
      // The upper 24 bits give a fraction from 0 up to 1, mapped to -1 up to but not including 1.
      return static_cast<float>(_shakeSeed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    };
    // An amplitude of 10 at ratio 0.25 allows offsets up to 7.5 on each axis.
    const float reach = _shakeAmplitude * (1 - ratio);
    _value.x = _start.x + next() * reach;
    _value.y = _start.y + next() * reach;
  }
  _delta = {_value.x - old.x, _value.y - old.y, _value.z - old.z, _value.w - old.w, _value.d - old.d};
  Apply();
  if (_onUpdate) _onUpdate(*this);
  // OnUpdate may kill the tween, and then completion must not run.
  if (_killed) return;
  if (done) {
    _ended = 1;
    CallComplete();
    _killed = true;
  }
}

namespace {
GTweenEngine* Engine() {
  Stage* stage = Stage::Current();
  return stage != nullptr ? &stage->tweens() : nullptr;
}

// Without a stage, tweens go to a parked tweener that never runs (callers still chain on it).
GTweener* Parked() {
  static GTweener parked;
  // The parked tweener is shared, so the target and callbacks of the previous caller are dropped.
  parked.SetTarget(nullptr).OnComplete(nullptr).OnUpdate(nullptr).OnStart(nullptr).OnComplete1(nullptr);
  return &parked;
}

GTweener* Make(int size, const TweenValue& start, const TweenValue& end, float duration) {
  GTweenEngine* engine = Engine();
  if (engine == nullptr) return Parked();
  return engine->Create(size, start, end, duration);
}
}  // namespace

GTweener* GTween::To(float start, float end, float duration) {
  TweenValue s, e;
  s.x = start;
  e.x = end;
  return Make(1, s, e, duration);
}

GTweener* GTween::To(Vector2 start, Vector2 end, float duration) {
  TweenValue s, e;
  s.x = start.x;
  s.y = start.y;
  e.x = end.x;
  e.y = end.y;
  return Make(2, s, e, duration);
}

GTweener* GTween::ToDouble(double start, double end, float duration) {
  TweenValue s, e;
  s.d = start;
  e.d = end;
  return Make(5, s, e, duration);
}

// With zero duration the tween runs OnComplete in the first step that reaches the delay.
GTweener* GTween::DelayedCall(float delay) { return &Make(0, {}, {}, 0)->SetDelay(delay); }

GTweener* GTween::Shake(Vector2 start, float amplitude, float duration) {
  // Alternates around the start with a falling amplitude, through the update callback.
  GTweener* t = To(start, start, duration);
  t->SetEase(tweening::Ease::Linear);
  // Start equals end, so the offset added in Step is the only movement, and skipping it in the
  // last step lands the value on start.
  t->_shakeAmplitude = amplitude;
  return t;
}

bool GTween::IsTweening(const GObject* target, TweenPropType prop) {
  GTweenEngine* engine = Engine();
  return engine != nullptr && engine->IsTweening(target, prop);
}

GTweener* GTween::GetTween(const GObject* target, TweenPropType prop) {
  GTweenEngine* engine = Engine();
  return engine != nullptr ? engine->GetTween(target, prop) : nullptr;
}

// Matches tweens of every property. The overload below compares exactly, so None there selects
// only tweens without a property.
void GTween::Kill(const GObject* target, bool complete) {
  if (GTweenEngine* engine = Engine()) engine->Kill(target, TweenPropType::None, true, complete);
}

void GTween::Kill(const GObject* target, TweenPropType prop, bool complete) {
  if (GTweenEngine* engine = Engine()) engine->Kill(target, prop, false, complete);
}

void GTween::Clean() {
  if (GTweenEngine* engine = Engine()) engine->KillAll();
}

}  // namespace uitk
