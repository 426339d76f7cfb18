// A path from a start point through waypoints, sampled by travelled distance so the
// tween moves at even speed along it.
#pragma once

#include <span>
#include <vector>

#include "platform/tweening/MathTypes.h"
#include "platform/tweening/PathOptions.h"

namespace tweening::detail {

class PathCurve {
 public:
  // Reuses the storage of earlier builds.
  void Build(Vector3 start, std::span<const Vector3> waypoints, bool relative, PathType type, int subdivisions);
  // Point at `ratio` of the whole length (clamped to [0, 1]).
  Vector3 At(float ratio) const;
  void Clear();

 private:
  Vector3 Point(size_t segment, float u) const;

  std::vector<Vector3> _points;
  std::vector<float> _lengths;  // cumulative length at every subdivision boundary
  PathType _type = PathType::Linear;
  int _subdivisions = 1;
};

}  // namespace tweening::detail
