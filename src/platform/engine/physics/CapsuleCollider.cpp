/*
 * Turns a local capsule into world units, scaling its radius by the larger of the two scales
 * across its axis.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderSize CapsuleCollider::WorldSize(base::Vector3 s) const {
  const float axes[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  float across = 0;
  for (int32_t i = 0; i < 3; ++i) {
    if (i != direction_) across = std::max(across, axes[i]);
  }
  ColliderSize out;
  out.shape = ColliderShape::Capsule;
  out.direction = direction_;
  out.radius = std::fabs(radius_) * across;
  // Along Y with radius 0.5, height 2 and scale (3, 1, 1), the radius becomes 1.5 and the height
  // rises from 2 to 3.
  out.height = std::max(std::fabs(height_) * axes[direction_], 2 * out.radius);
  return out;
}

}  // namespace engine
