// One live particle, in world space: what the drawing layer reads.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

namespace engine {

struct Particle {
  base::Vector3 position;
  base::Vector3 velocity;
  float startLifetime = 0;
  float remainingLifetime = 0;
  float size = 1;
  base::Color color;
};

}  // namespace engine
