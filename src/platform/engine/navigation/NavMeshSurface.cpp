/*
 * Gathers every NavMeshModifier that is not ignored, turns each into a box of eight world-space
 * corners and hands them to the runtime's navigation to build. A failed build is logged and
 * returns false.
 */
#include "platform/engine/navigation/NavMeshSurface.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/navigation/NavMeshModifier.h"
#include "platform/engine/navigation/NavMeshWorld.h"
#include "platform/engine/physics/BoxCollider.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
  NavMeshBuildInput input;
  input.settings = settings_;
  for (NavMeshModifier* modifier : Object::FindObjectsOfType<NavMeshModifier>()) {
    if (modifier->ignoreFromBuild()) continue;
    base::Vector3 centre{};
    base::Vector3 size = base::Vector3::one();
    if (const auto* box = modifier->GetComponent<BoxCollider>()) {
      centre = box->center();
      size = box->size();
    }
    NavMeshBox out;
    // Any area value other than Walkable makes the box an obstacle.
    out.walkable = modifier->area() == NavMeshModifier::Walkable;
    const Transform& t = *modifier->transform();
    for (size_t i = 0; i < 8; ++i) {
      // The low three bits of i choose the side on x, y and z. For i = 5 (binary 101) that is +x,
      // -y, +z, so size (2, 4, 6) around a zero centre gives (1, -2, 3) before the transform.
      const base::Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
      out.corners[i] =
          t.TransformPoint(centre + base::Vector3{corner.x * size.x, corner.y * size.y, corner.z * size.z});
    }
    input.boxes.push_back(out);
  }
  std::string error;
  if (Runtime::Current().navigation().Build(input, &error)) return true;
  Debug::LogError("NavMeshSurface.BuildNavMesh: " + error);
  return false;
}

}  // namespace engine
