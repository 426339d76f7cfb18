// Static facade over the current Runtime's navigation mesh.
#pragma once

#include <cstdint>

#include "platform/engine/navigation/NavMeshWorld.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int32_t AllAreas = -1;
  static bool SamplePosition(base::Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask = AllAreas);
};

}  // namespace engine
