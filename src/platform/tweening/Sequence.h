// Handle to a sequence: a timeline of tweens, intervals and callbacks played in order.
// A sequence is a tween itself, so delay, loops, ease, callbacks and Goto apply to it.
#pragma once

#include "platform/tweening/Tween.h"

namespace tweening {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // Takes over a tween that has not started yet; from then on the sequence drives it.
  // Appending after the sequence has started, or appending a started, nested or dead tween,
  // is ignored. A tween looping forever plays once inside a sequence.
  Sequence& Append(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);

 private:
  Sequence(TweenManager* manager, uint32_t id, uint32_t generation) : Tween(manager, id, generation) {}

  friend class TweenManager;
};

}  // namespace tweening
