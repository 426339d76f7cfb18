// Storage of one sequence: its timing and the ordered entries of its timeline.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tweening/detail/TweenState.h"

namespace tweening::detail {

struct SequenceEntry {
  enum class Kind : uint8_t { Child, Interval, Callback };
  Kind kind = Kind::Interval;
  float start = 0.0f;     // on the sequence's timeline
  float duration = 0.0f;  // a child's delay plus all its loops
  uint32_t child = 0;
  uint32_t childGeneration = 0;
  TweenCallback callback;
};

struct SequenceSlot {
  static constexpr size_t kReservedEntries = 8;

  TweenState state;
  int loopIndex = -1;       // loop being played, -1 before the first
  float lastLocal = -1.0f;  // timeline time already played in that loop
  std::vector<SequenceEntry> entries;
  TweenHooks hooks;

  SequenceSlot() { entries.reserve(kReservedEntries); }

  void Reset() {
    state.Reset();
    loopIndex = -1;
    lastLocal = -1.0f;
    entries.clear();
    hooks = {};
  }
};

}  // namespace tweening::detail
