// A named keyframe animation of a component's children (from the package or built in code).
// Each item sets one property of one child at a time; with a tween it moves to the next value
// over the tween's duration. Stepped by the stage's Update(dt) only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/tweening/Ease.h"
#include "platform/uitk/Geometry.h"

namespace uitk {

class GComponent;
class GObject;

enum class TransitionProperty : uint8_t { XY, Size, Scale, Pivot, Alpha, Rotation, Visible, Color, Text };

struct TransitionItem {
  float time = 0;      // seconds from the start
  std::string target;  // child name; empty = the component itself
  TransitionProperty property = TransitionProperty::XY;
  std::vector<float> value;  // 1 or 2 numbers (Visible: 0/1; Color: r, g, b, a)
  std::string text;
  bool tween = false;  // move towards `endValue` over `duration`
  float duration = 0;
  tweening::Ease ease = tweening::Ease::OutQuad;
  std::vector<float> endValue;
  bool relative = false;  // XY values are offsets from where the target stood at Play
};

class Transition {
 public:
  Transition(GComponent* owner, std::string name);
  ~Transition();

  const std::string& name() const { return _name; }
  GComponent* owner() const { return _owner; }
  void AddItem(TransitionItem item);
  const std::vector<TransitionItem>& items() const { return _items; }
  // Seconds from the start to the end of the last item.
  float totalDuration() const;

  // times < 0 repeats until stopped; onComplete runs after the last round.
  void Play(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
  void PlayReverse(std::function<void()> onComplete = {});
  // setToComplete: every item takes its final value; processCallback: onComplete runs too.
  void Stop(bool setToComplete = true, bool processCallback = false);
  bool playing() const { return _playing; }
  float timeScale() const { return _timeScale; }
  void timeScale(float value) { _timeScale = value; }
  // Applies the state at `time` seconds (the stage calls Advance on playing transitions).
  void Advance(float dt);

 private:
  void ApplyAt(float time);
  void Apply(const TransitionItem& item, GObject* target, const float* values, const std::string* text);
  void Finish(bool processCallback);

  GComponent* _owner;
  std::string _name;
  std::vector<TransitionItem> _items;
  std::vector<Vector2> _startXY;  // per item, for relative XY
  std::function<void()> _onComplete;
  float _time = 0;
  float _delay = 0;
  int _timesLeft = 0;
  bool _playing = false;
  bool _reversed = false;
  float _timeScale = 1;
};

}  // namespace uitk
