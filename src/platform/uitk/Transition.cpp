/*
 * Plays a time-sorted list of property changes on an owner component and its named children. Play
 * records start positions and registers with the current stage, then Advance moves the clock and
 * ApplyAt recomputes values from the item data rather than from the previous step. Reverse play
 * runs the same items with mirrored time. Stop and Finish clear the playing flag and unregister
 * before the completion callback runs.
 */
#include "platform/uitk/Transition.h"

#include <algorithm>

#include "platform/uitk/GComponent.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/Stage.h"

namespace uitk {

Transition::Transition(GComponent* owner, std::string name) : _owner(owner), _name(std::move(name)) {}

Transition::~Transition() {
  if (_playing) {
    // The stage was handed a raw this, which must be withdrawn before the object dies.
    if (Stage* stage = Stage::Current()) stage->RemoveTicking(this);
  }
}

void Transition::AddItem(TransitionItem item) {
  // Items with equal times keep the order they were added in; ApplyAt walks in that order, so the
  // last one added wins for a shared property.
  auto at = std::upper_bound(_items.begin(), _items.end(), item.time,
                             [](float t, const TransitionItem& i) { return t < i.time; });
  _items.insert(at, std::move(item));
}

float Transition::totalDuration() const {
  float end = 0;
  for (const TransitionItem& i : _items) end = std::max(end, i.time + (i.tween ? i.duration : 0));
  return end;
}

void Transition::Play(std::function<void()> onComplete, int times, float delay) {
  // A restart first puts the running round into its end state and drops its callback uncalled.
  if (_playing) Stop(true, false);
  _onComplete = std::move(onComplete);
  _timesLeft = times == 0 ? 1 : times;
  _delay = delay;
  _time = 0;
  _reversed = false;
  // Captured before any item is applied, so relative XY offsets start from where the targets
  // stood; a missing child keeps a zero entry.
  _startXY.assign(_items.size(), Vector2{});
  for (size_t i = 0; i < _items.size(); ++i) {
    const GObject* target = _items[i].target.empty() ? _owner : _owner->GetChild(_items[i].target);
    if (target != nullptr) _startXY[i] = target->xy();
  }
  _playing = true;
  if (Stage* stage = Stage::Current()) stage->AddTicking(this);
  // Shows the first state at once instead of on the next tick; with a delay, targets stay
  // untouched until it runs out.
  if (_delay <= 0) ApplyAt(0);
}

void Transition::PlayReverse(std::function<void()> onComplete) {
  Play(std::move(onComplete), 1, 0);
  // Must follow Play, which clears the flag; the end state then replaces the time 0 state that
  // Play applied.
  _reversed = true;
  ApplyAt(totalDuration());
}

void Transition::Stop(bool setToComplete, bool processCallback) {
  if (!_playing) return;
  _playing = false;
  if (Stage* stage = Stage::Current()) stage->RemoveTicking(this);
  if (setToComplete) ApplyAt(_reversed ? 0 : totalDuration());
  if (processCallback) {
    // Moved out before the call so that the callback can start Play again without its new callback
    // being wiped.
    auto callback = std::move(_onComplete);
    _onComplete = nullptr;
    if (callback) callback();
  }
}

void Transition::Advance(float dt) {
  if (!_playing) return;
  dt *= _timeScale;
  if (_delay > 0) {
    _delay -= dt;
    if (_delay > 0) return;
    // Time beyond the delay counts towards the animation: a delay of 0.1 and a dt of 0.25 leave
    // 0.15.
    dt = -_delay;
    _delay = 0;
  }
  _time += dt;
  const float total = totalDuration();
  if (_time < total) {
    ApplyAt(_reversed ? total - _time : _time);
    return;
  }
  ApplyAt(_reversed ? 0 : total);
  // A negative count short-circuits the decrement and so repeats until stopped.
  if (_timesLeft < 0 || --_timesLeft > 0) {
    // Keeps the overshoot so that rounds don't drift: with a total of 2 and _time at 2.5, the next
    // round starts at 0.5.
    _time = total > 0 ? _time - total * static_cast<float>(static_cast<int>(_time / total)) : 0;
    return;
  }
  Finish(true);
}

void Transition::Finish(bool processCallback) {
  _playing = false;
  if (Stage* stage = Stage::Current()) stage->RemoveTicking(this);
  auto callback = std::move(_onComplete);
  _onComplete = nullptr;
  if (processCallback && callback) callback();
}

void Transition::ApplyAt(float time) {
  for (size_t i = 0; i < _items.size(); ++i) {
    const TransitionItem& item = _items[i];
    if (time < item.time) continue;
    GObject* target = item.target.empty() ? _owner : _owner->GetChild(item.target);
    if (target == nullptr) continue;
    float values[4] = {0, 0, 0, 0};
    const size_t n = std::min<size_t>(4, item.value.size());
    for (size_t k = 0; k < n; ++k) values[k] = item.value[k];
    if (item.tween && !item.endValue.empty()) {
      // Clamped so that a finished tween holds its end value; a zero duration jumps straight
      // there.
      const float ratio = item.duration > 0 ? std::min(1.0f, (time - item.time) / item.duration) : 1.0f;
      const float eased = tweening::Evaluate(item.ease, ratio);
      for (size_t k = 0; k < std::min<size_t>(4, item.endValue.size()); ++k) {
        // A component missing from the start value tweens from 0.
        const float from = k < n ? values[k] : 0;
        values[k] = from + (item.endValue[k] - from) * eased;
      }
    }
    if (item.property == TransitionProperty::XY && item.relative && i < _startXY.size()) {
      values[0] += _startXY[i].x;
      values[1] += _startXY[i].y;
    }
    Apply(item, target, values, &item.text);
  }
}

void Transition::Apply(const TransitionItem& item, GObject* target, const float* v, const std::string* text) {
  switch (item.property) {
    case TransitionProperty::XY: target->SetXY(v[0], v[1]); break;
    case TransitionProperty::Size: target->SetSize(v[0], v[1]); break;
    case TransitionProperty::Scale: target->SetScale(v[0], v[1]); break;
    case TransitionProperty::Pivot: target->SetPivot(v[0], v[1], target->pivotAsAnchor()); break;
    case TransitionProperty::Alpha: target->alpha(v[0]); break;
    case TransitionProperty::Rotation: target->rotation(v[0]); break;
    case TransitionProperty::Visible: target->visible(v[0] != 0); break;
    case TransitionProperty::Color: {
      const Color c{v[0], v[1], v[2], v[3]};
      // Colour reaches graphs, images and text fields; other targets are left unchanged.
      if (GGraph* g = target->asGraph()) {
        g->color(c);
      } else if (GImage* im = target->asImage()) {
        im->color(c);
      } else if (GTextField* t = target->asTextField()) {
        t->color(c);
      }
      break;
    }
    case TransitionProperty::Text: target->text(*text); break;
  }
}

}  // namespace uitk
