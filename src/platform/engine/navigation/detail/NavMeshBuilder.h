// Builds a single-tile Detour mesh from boxes through Recast: the top faces of walkable
// boxes are ground, obstacle boxes are solid and their footprint is cut out, then the
// walkable area is shrunk by the agent radius. Polygons carry flag kWalkFlag: the default
// query filter refuses polygons without flags.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <string>

#include "platform/engine/navigation/NavMeshBuildSettings.h"

namespace engine {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

constexpr unsigned short kWalkFlag = 1;

// Null with `error` set when nothing walkable comes out.
NavMeshPtr BuildNavMesh(const NavMeshBuildInput& input, std::string& error);

}  // namespace engine
