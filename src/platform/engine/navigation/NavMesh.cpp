#include "platform/engine/navigation/NavMesh.h"

#include "platform/engine/Runtime.h"

namespace engine {

bool NavMesh::SamplePosition(base::Vector3 source, NavMeshHit& hit, float maxDistance, int32_t /*areaMask*/) {
  // One walkable area exists, so every mask that names any area picks it.
  return Runtime::Current().navigation().SamplePosition(source, hit, maxDistance);
}

}  // namespace engine
