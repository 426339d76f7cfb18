// Timing and lifecycle state shared by value tweens and sequences (kept first in each slot:
// it is what the update loop touches).
#pragma once

#include <cstdint>
#include <limits>

#include "platform/tweening/AxisConstraint.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"

namespace tweening::detail {

inline constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

enum class ValueKind : uint8_t { Float, Int64, Vector2, Vector3, Shake, Path };

// 32 bytes, so all that a float step of a value tween reads fits in the first cache line of its slot.
struct TweenState {
  double position = 0.0;         // delay included
  float delay = 0.0f;
  float duration = 0.0f;         // one loop
  int32_t loops = 1;             // negative: forever
  uint32_t generation = 1;
  uint32_t parent = kNoParent;   // id of the sequence driving it
  Ease ease = Ease::Linear;
  bool alive : 1 = false;
  bool started : 1 = false;
  bool complete : 1 = false;
  bool playing : 1 = true;
  bool manual : 1 = false;
  bool relative : 1 = false;
  // Value tweens only: what they move, and the one axis a 3D tween may be limited to.
  ValueKind kind = ValueKind::Float;
  AxisConstraint axis = AxisConstraint::None;

  bool Nested() const { return parent != kNoParent; }

  // Keeps the generation so stale handles never match a reused slot.
  void Reset() {
    const uint32_t keep = generation;
    *this = TweenState{};
    generation = keep;
  }
};

static_assert(sizeof(TweenState) == 32);

struct TweenHooks {
  void* target = nullptr;
  TweenCallback onComplete;
  TweenCallback onKill;
};

}  // namespace tweening::detail
