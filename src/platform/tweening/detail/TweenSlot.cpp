/*
 * Prepares a value tween for playing and empties its slot for reuse. Start captures the current
 * value and, by kind, resolves the end or builds the curve that Render later samples, so kind,
 * duration and the given end must be set before it runs. Reset clears both halves of the slot
 * together.
 */
#include "platform/tweening/detail/TweenSlot.h"

namespace tweening::detail {

void TweenSlot::Start(TweenExtra& extra, std::minstd_rand& random) {
  const bool rel = state.relative();
  switch (state.kind) {
    case ValueKind::Float:
      start.x = Read<float>(extra.get, memory);
      end.x = rel ? start.x + extra.endGiven.x : extra.endGiven.x;
      break;
    case ValueKind::Int64:
      // Integers have their own fields because a float cannot hold every whole number above 2^24.
      startInt = Read<int64_t>(extra.get, memory);
      endInt = rel ? startInt + extra.endGivenInt : extra.endGivenInt;
      break;
    case ValueKind::Vector2: {
      const Vector2 v = Read<Vector2>(extra.get, memory);
      start = {v.x, v.y, 0.0f};
      end = rel ? start + extra.endGiven : extra.endGiven;
      break;
    }
    case ValueKind::Vector3:
      start = Read<Vector3>(extra.get, memory);
      end = rel ? start + extra.endGiven : extra.endGiven;
      break;
    case ValueKind::Shake:
      start = Read<Vector3>(extra.get, memory);
      extra.shakeCurve.Build(extra.shake, state.duration, random);
      break;
    case ValueKind::Path:
      start = Read<Vector3>(extra.get, memory);
      // The path resolves relative waypoints itself, so end stays unused for this kind.
      extra.path.Build(start, extra.waypoints, rel, extra.pathOptions.type, extra.pathOptions.subdivisions);
      break;
  }
}

void TweenSlot::Reset(TweenExtra& extra) {
  state.Reset();
  firstLoopEnd = 0.0;
  start = end = {};
  startInt = endInt = 0;
  // With no memory and empty accessors, Read yields a default value and Write does nothing.
  memory = nullptr;
  set = std::monostate{};
  extra.get = std::monostate{};
  extra.endGiven = {};
  extra.endGivenInt = 0;
  extra.hooks = {};
  extra.shake = {};
  extra.shakeCurve.Clear();
  extra.pathOptions = {};
  extra.waypoints.clear();
  extra.path.Clear();
}

}  // namespace tweening::detail
