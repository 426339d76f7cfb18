/*
 * Scales and halves the full edge lengths: size 2 at scale -3 gives a half extent of 3.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ColliderSize BoxCollider::WorldSize(base::Vector3 s) const {
  ColliderSize out;
  out.shape = ColliderShape::Box;
  out.halfExtents = {std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f, std::fabs(size_.z * s.z) * 0.5f};
  return out;
}

}  // namespace engine
