// Base of the framework's tween actions: a description (duration, ease, loops, delay) that
// turns into a tween of the tweening library for one target. An action can run many times.
#pragma once

#include <memory>

#include "platform/engine/Transform.h"
#include "platform/tweening/Sequence.h"
#include "platform/tweening/Tween.h"
#include "platform/uitk/GObject.h"
#include "ui/TweenTargets.h"

namespace Master {

class TWAction : public std::enable_shared_from_this<TWAction> {
 public:
  virtual ~TWAction() = default;

  // Slot 1: the tween for a toolkit object.
  virtual tweening::Tween ApplyTween(uitk::GObject* target) = 0;
  // Slot 2: the tween for a physics body; a blank tween of the duration unless overridden.
  virtual tweening::Tween ApplyTween(ITweenBody* target);
  // Slot 3: the tween for a scene transform.
  virtual tweening::Tween ApplyTween(engine::Transform* target) = 0;
  // Slot 4: how the action joins a sequence; appends the tween by default.
  virtual void ApplySequence(tweening::Sequence& seq, tweening::Tween tween);

  TWAction* SetLoop(int loop) {
    _loop = loop;
    return this;
  }
  TWAction* SetDelay(float delay) {
    _delay = delay;
    return this;
  }
  TWAction* SetEase(int ease) {
    _ease = ease;
    return this;
  }

  float _duration = 0;
  int _ease = 0;  // tweening::Ease::Linear
  int _loop = 0;
  float _delay = 0;

 protected:
  // Target, delay, ease and loop count of this action.
  tweening::Tween Configure(tweening::Tween tween, const void* target) const;
  // A float tween of `_duration` that reads 0 and writes nothing (shared read and write).
  tweening::Tween Blank() const;
};

using TWActionPtr = std::shared_ptr<TWAction>;

}  // namespace Master
