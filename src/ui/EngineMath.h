// Vector helpers the tween actions share with the engine's conventions.
#pragma once

#include <cmath>

#include "platform/base/Vector3.h"

namespace Master {

// Normalises `normal` and makes `tangent` a unit vector perpendicular to it; a tangent with no
// perpendicular part (zero, or along the normal) becomes some unit vector perpendicular to it.
inline void OrthoNormalize(base::Vector3& normal, base::Vector3& tangent) {
  constexpr float kEpsilon = 1e-5f;
  const float length = normal.Length();
  normal = length > kEpsilon ? normal * (1.0f / length) : base::Vector3{1, 0, 0};
  const float dot = normal.x * tangent.x + normal.y * tangent.y + normal.z * tangent.z;
  tangent -= normal * dot;
  const float tangentLength = tangent.Length();
  if (tangentLength >= kEpsilon) {
    tangent = tangent * (1.0f / tangentLength);
    return;
  }
  const base::Vector3 n = normal;
  if (std::fabs(n.z) > 0.70710678f) {
    const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
    tangent = {0, -n.z * k, n.y * k};
  } else {
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    tangent = {-n.y * k, n.x * k, 0};
  }
}

}  // namespace Master
