/*
 * Gives a sphere collider its world size.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderSize SphereCollider::WorldSize(base::Vector3 s) const {
  ColliderSize out;
  out.shape = ColliderShape::Sphere;
  // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
  out.radius = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return out;
}

}  // namespace engine
