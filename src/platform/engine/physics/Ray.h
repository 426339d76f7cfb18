// A half-line for ray casts: an origin and a unit direction.
#pragma once

#include "platform/base/Vector3.h"

namespace engine {

struct Ray {
  base::Vector3 origin;
  base::Vector3 direction{0, 0, 1};

  Ray() = default;
  // The direction is normalised; a zero direction stays zero (such a ray hits nothing).
  Ray(base::Vector3 from, base::Vector3 towards) : origin(from) {
    const float length = towards.Length();
    direction = length > 0 ? towards * (1.0f / length) : base::Vector3{};
  }
  base::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
