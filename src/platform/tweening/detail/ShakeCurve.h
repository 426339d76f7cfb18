// The kicks of a shake: random offsets that alternate direction, bounded per axis by the
// strength, and return to zero at the end.
#pragma once

#include <random>
#include <vector>

#include "platform/tweening/MathTypes.h"
#include "platform/tweening/ShakeOptions.h"

namespace tweening::detail {

class ShakeCurve {
 public:
  // Reuses the storage of earlier builds.
  void Build(const ShakeOptions& options, float duration, std::minstd_rand& random);
  // Offset from the start value at `ratio` of the shake (clamped to [0, 1]).
  Vector3 OffsetAt(float ratio) const;
  void Clear() { _offsets.clear(); }

 private:
  std::vector<Vector3> _offsets;  // evenly spaced in time; first and last are zero
};

}  // namespace tweening::detail
