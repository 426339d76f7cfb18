// Timing and lifecycle state shared by value tweens and sequences (kept first in each slot:
// it is what the update loop touches).
#pragma once

#include <cstdint>
#include <limits>

#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"

namespace tweening::detail {

inline constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

struct TweenState {
  double position = 0.0;         // delay included
  float delay = 0.0f;
  float duration = 0.0f;         // one loop
  int32_t loops = 1;             // negative: forever
  uint32_t generation = 1;
  uint32_t stamp = 0;            // Update pass that created it; that pass does not advance it
  uint32_t parent = kNoParent;   // id of the sequence driving it
  Ease ease = Ease::Linear;
  bool alive = false;
  bool started = false;
  bool complete = false;
  bool playing = true;
  bool manual = false;
  bool relative = false;

  bool Nested() const { return parent != kNoParent; }

  // Keeps the generation so stale handles never match a reused slot.
  void Reset() {
    const uint32_t keep = generation;
    *this = TweenState{};
    generation = keep;
  }
};

struct TweenHooks {
  void* target = nullptr;
  TweenCallback onComplete;
  TweenCallback onKill;
};

}  // namespace tweening::detail
