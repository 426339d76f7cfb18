// The toolkit's own tweens (fade, scale, move, ...), stepped only by Stage::Update(dt).
// A GTweener pointer is valid until its tween completes or is killed; tweens live in a pool
// of the current stage and are reused, so steady play allocates nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tweening/Ease.h"
#include "platform/uitk/Geometry.h"

namespace uitk {

class GObject;

// What a tween with a target writes each step.
enum class TweenPropType : uint8_t {
  None,
  X,
  Y,
  XY,
  Width,
  Height,
  Size,
  ScaleX,
  ScaleY,
  Scale,
  Rotation,
  Alpha,
  Progress
};

struct TweenValue {
  float x = 0, y = 0, z = 0, w = 0;
  double d = 0;
  Vector2 vec2() const { return {x, y}; }
};

class GTweener {
 public:
  GTweener& SetDelay(float seconds);
  GTweener& SetDuration(float seconds);
  GTweener& SetEase(tweening::Ease ease);
  // times: extra rounds (-1 forever); yoyo: every second round runs backwards.
  GTweener& SetRepeat(int times, bool yoyo = false);
  GTweener& SetTimeScale(float scale);
  GTweener& SetTarget(GObject* target, TweenPropType prop = TweenPropType::None);
  GTweener& SetUserData(void* data);
  GTweener& SetPaused(bool paused);
  GTweener& OnUpdate(std::function<void(GTweener&)> callback);
  GTweener& OnStart(std::function<void(GTweener&)> callback);
  GTweener& OnComplete(std::function<void()> callback);
  GTweener& OnComplete1(std::function<void(GTweener&)> callback);

  GObject* target() const { return _target; }
  TweenPropType propType() const { return _prop; }
  void* userData() const { return _userData; }
  float delay() const { return _delay; }
  float duration() const { return _duration; }
  const TweenValue& startValue() const { return _start; }
  const TweenValue& endValue() const { return _end; }
  const TweenValue& value() const { return _value; }
  const TweenValue& deltaValue() const { return _delta; }
  float normalizedTime() const { return _normalizedTime; }
  bool completed() const { return _ended != 0; }
  bool allCompleted() const { return _ended == 1; }

  // complete: jump to the end and run OnComplete; otherwise stop where it is, silently.
  void Kill(bool complete = false);
  // Moves to a time (seconds from the start, without delay).
  void Seek(float time);

 private:
  friend class GTweenEngine;
  friend class GTween;
  void Reset();
  void Start(int valueSize, const TweenValue& start, const TweenValue& end);
  void Step(float dt);
  void Apply();
  void CallComplete();

  GObject* _target = nullptr;
  TweenPropType _prop = TweenPropType::None;
  void* _userData = nullptr;
  TweenValue _start, _end, _value, _delta;
  int _valueSize = 1;
  float _delay = 0, _duration = 0, _elapsed = 0, _normalizedTime = 0, _timeScale = 1;
  int _repeat = 0;
  bool _yoyo = false;
  bool _paused = false;
  bool _killed = false;
  bool _started = false;
  int _ended = 0;  // 0 running, 1 ended
  float _shakeAmplitude = 0;
  uint32_t _shakeSeed = 0x9E3779B9u;
  tweening::Ease _ease = tweening::Ease::OutQuad;
  std::function<void(GTweener&)> _onUpdate;
  std::function<void(GTweener&)> _onStart;
  std::function<void()> _onComplete;
  std::function<void(GTweener&)> _onComplete1;
};

// Static entry points on the current stage's tween engine.
class GTween {
 public:
  static GTweener* To(float start, float end, float duration);
  static GTweener* To(Vector2 start, Vector2 end, float duration);
  static GTweener* ToDouble(double start, double end, float duration);
  static GTweener* DelayedCall(float delay);
  // Moves around `start` by up to `amplitude`, fading out, and ends at `start`.
  static GTweener* Shake(Vector2 start, float amplitude, float duration);
  static bool IsTweening(const GObject* target, TweenPropType prop = TweenPropType::None);
  static GTweener* GetTween(const GObject* target, TweenPropType prop = TweenPropType::None);
  // Kills every tween of the target (of one property when given); complete runs them to the end.
  static void Kill(const GObject* target, bool complete = false);
  static void Kill(const GObject* target, TweenPropType prop, bool complete);
  static void Clean();
};

}  // namespace uitk
