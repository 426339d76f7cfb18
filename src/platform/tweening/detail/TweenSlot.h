// Storage of one value tween, split in two: TweenSlot is what every update step reads
// (timing, the setter, start and end) and is kept dense; TweenExtra holds the rest
// (getter, callbacks, shake and path data) in a parallel array.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <variant>
#include <vector>

#include "platform/tweening/AxisConstraint.h"
#include "platform/tweening/MathTypes.h"
#include "platform/tweening/PathOptions.h"
#include "platform/tweening/ShakeOptions.h"
#include "platform/tweening/detail/PathCurve.h"
#include "platform/tweening/detail/ShakeCurve.h"
#include "platform/tweening/detail/TweenState.h"

namespace tweening::detail {

using AnySetter = std::variant<std::monostate, std::function<void(float)>, std::function<void(int64_t)>,
                               std::function<void(Vector2)>, std::function<void(Vector3)>>;
using AnyGetter = std::variant<std::monostate, std::function<float()>, std::function<int64_t()>,
                               std::function<Vector2()>, std::function<Vector3()>>;

struct TweenExtra {
  AnyGetter get;
  Vector3 endGiven;  // end as given, before relative resolution
  int64_t endGivenInt = 0;
  TweenHooks hooks;
  ShakeOptions shake;
  ShakeCurve shakeCurve;
  PathOptions pathOptions;
  std::vector<Vector3> waypoints;
  PathCurve path;
};

// Two cache lines exactly. The first holds all that a float tween on plain memory reads and
// writes in a step (timing and kind, target, start.x and end.x); the rest of the vectors, the
// setter and the integer values sit in the second.
struct alignas(64) TweenSlot {
  TweenState state;
  // Where the first loop ends for the end test of a step: fixed with the duration.
  double firstLoopEnd = 0.0;
  // Plain memory the tween writes (a float, int64_t, Vector2 or Vector3 by kind), else null.
  void* memory = nullptr;
  Vector3 start;  // float and 2D kinds use the leading components
  Vector3 end;
  AnySetter set;
  int64_t startInt = 0;
  int64_t endInt = 0;

  // Reads the start value and resolves the end; getters run here, once.
  void Start(TweenExtra& extra, std::minstd_rand& random);
  // Writes the value at an eased ratio (0 start, 1 end).
  void Render(TweenExtra& extra, float ratio);
  // Drops callbacks and accessors; keeps generation and vector capacity.
  void Reset(TweenExtra& extra);
};

static_assert(sizeof(TweenSlot) <= 128);

inline float Lerp(float a, float b, float ratio) { return ratio >= 1.0f ? b : a + (b - a) * ratio; }

inline float& Component(Vector3& v, AxisConstraint axis) {
  switch (axis) {
    case AxisConstraint::Y: return v.y;
    case AxisConstraint::Z: return v.z;
    default: return v.x;
  }
}

template <typename T>
T Read(const AnyGetter& get, const void* memory) {
  if (memory != nullptr) return *static_cast<const T*>(memory);
  const auto* f = std::get_if<std::function<T()>>(&get);
  return f && *f ? (*f)() : T{};
}

template <typename T>
void Write(const AnySetter& set, void* memory, T value) {
  if (memory != nullptr) {
    *static_cast<T*>(memory) = value;
  } else if (const auto* f = std::get_if<std::function<void(T)>>(&set); f && *f) {
    (*f)(value);
  }
}

// Inline: it is the body of the update loop.
inline void TweenSlot::Render(TweenExtra& extra, float ratio) {
  switch (state.kind) {
    case ValueKind::Float: Write<float>(set, memory, Lerp(start.x, end.x, ratio)); break;
    case ValueKind::Int64: {
      const double change = static_cast<double>(endInt - startInt) * static_cast<double>(ratio);
      Write<int64_t>(set, memory, ratio >= 1.0f ? endInt : startInt + std::llround(change));
      break;
    }
    case ValueKind::Vector2:
      Write<Vector2>(set, memory, {Lerp(start.x, end.x, ratio), Lerp(start.y, end.y, ratio)});
      break;
    case ValueKind::Vector3:
      if (state.axis == AxisConstraint::None) {
        Write<Vector3>(set, memory,
                       {Lerp(start.x, end.x, ratio), Lerp(start.y, end.y, ratio), Lerp(start.z, end.z, ratio)});
      } else {
        // The other axes are read fresh so other tweens may move them meanwhile.
        Vector3 v = Read<Vector3>(extra.get, memory);
        Component(v, state.axis) = Lerp(Component(start, state.axis), Component(end, state.axis), ratio);
        Write<Vector3>(set, memory, v);
      }
      break;
    case ValueKind::Shake: Write<Vector3>(set, memory, start + extra.shakeCurve.OffsetAt(ratio)); break;
    case ValueKind::Path: Write<Vector3>(set, memory, extra.path.At(ratio)); break;
  }
}

}  // namespace tweening::detail
