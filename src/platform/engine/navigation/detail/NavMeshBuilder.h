// Builds a single-tile Detour mesh from boxes through Recast: the top faces of walkable
// boxes are ground, obstacle boxes are solid and their footprint is cut out, then the
// walkable area is shrunk by the agent radius. Polygons carry flag kWalkFlag: the default
// query filter refuses polygons without flags.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/navigation/NavMeshBuildSettings.h"

namespace engine {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

constexpr unsigned short kWalkFlag = 1;

// The tile data of the mesh: empty with `error` set when nothing walkable comes out.
std::vector<unsigned char> BuildNavMeshData(const NavMeshBuildInput& input, std::string& error);
// A mesh over a copy of tile data from BuildNavMeshData; null with `error` set on failure.
NavMeshPtr MakeNavMesh(const std::vector<unsigned char>& data, std::string& error);
// Both in one.
NavMeshPtr BuildNavMesh(const NavMeshBuildInput& input, std::string& error);
// Same boxes and settings, bit for bit: the build would give the same mesh.
bool SameBuildInput(const NavMeshBuildInput& a, const NavMeshBuildInput& b);

}  // namespace engine
