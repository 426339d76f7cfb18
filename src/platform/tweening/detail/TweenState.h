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
  static constexpr uint8_t kAlive = 1;
  static constexpr uint8_t kStarted = 2;
  static constexpr uint8_t kComplete = 4;
  static constexpr uint8_t kPlaying = 8;
  static constexpr uint8_t kManual = 16;
  static constexpr uint8_t kRelative = 32;

  double position = 0.0;  // delay included
  float delay = 0.0f;
  float duration = 0.0f;  // one loop
  int32_t loops = 1;      // negative: forever
  uint32_t generation = 1;
  uint32_t parent = kNoParent;  // id of the sequence driving it
  Ease ease = Ease::Linear;
  uint8_t flags = kPlaying;  // the k* bits; read and set through the accessors below
  // Value tweens only: what they move, and the one axis a 3D tween may be limited to.
  ValueKind kind = ValueKind::Float;
  AxisConstraint axis = AxisConstraint::None;

  bool alive() const { return Has(kAlive); }
  void alive(bool on) { Set(kAlive, on); }
  bool started() const { return Has(kStarted); }
  void started(bool on) { Set(kStarted, on); }
  bool complete() const { return Has(kComplete); }
  void complete(bool on) { Set(kComplete, on); }
  bool playing() const { return Has(kPlaying); }
  void playing(bool on) { Set(kPlaying, on); }
  bool manual() const { return Has(kManual); }
  void manual(bool on) { Set(kManual, on); }
  bool relative() const { return Has(kRelative); }
  void relative(bool on) { Set(kRelative, on); }
  // Alive, started, playing and not manual, tested at once: what Update's step asks first.
  bool Running() const { return (flags & (kAlive | kStarted | kPlaying | kManual)) == (kAlive | kStarted | kPlaying); }

  bool Nested() const { return parent != kNoParent; }

  // Keeps the generation so stale handles never match a reused slot.
  void Reset() {
    const uint32_t keep = generation;
    *this = TweenState{};
    generation = keep;
  }

 private:
  bool Has(uint8_t flag) const { return (flags & flag) != 0; }
  void Set(uint8_t flag, bool on) {
    flags = on ? static_cast<uint8_t>(flags | flag) : static_cast<uint8_t>(flags & ~flag);
  }
};

static_assert(sizeof(TweenState) == 32);

struct TweenHooks {
  void* target = nullptr;
  TweenCallback onComplete;
  TweenCallback onKill;
};

}  // namespace tweening::detail
