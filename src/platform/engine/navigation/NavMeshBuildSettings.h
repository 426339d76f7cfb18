// What a navigation mesh is built from: boxes (eight world-space corners each) that are
// walkable ground or carved-out obstacles, and the size of the agents that will walk it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Vector3.h"

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  // Highest step an agent climbs, and the steepest walkable slope in degrees.
  float agentClimb = 0.4f;
  float agentSlope = 45;
  // Cell size across; a third of the radius by default. Cell height is half of it.
  float voxelSize = 0.5f / 3;
  int32_t maxAgents = 1024;
};

struct NavMeshBox {
  std::array<base::Vector3, 8> corners;
  bool walkable = true;
};

struct NavMeshBuildInput {
  NavMeshBuildSettings settings;
  std::vector<NavMeshBox> boxes;
};

}  // namespace engine
