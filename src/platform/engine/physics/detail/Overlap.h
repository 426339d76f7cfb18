// Exact overlap tests between two collider shapes placed in the world: sphere, box (oriented)
// and capsule in every pairing. Touching counts as overlapping.
#pragma once

#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btVector3.h>

#include "platform/engine/physics/Collider.h"

namespace engine {

struct PlacedShape {
  ColliderSize size;
  btVector3 centre;
  btMatrix3x3 basis;
};

bool Overlaps(const PlacedShape& a, const PlacedShape& b);

}  // namespace engine
