// The runtime's navigation: one Detour mesh, a query on it and one DetourCrowd steering every
// enabled agent. Built by NavMeshSurface (or Build directly); Update runs once a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshAgent;

struct NavMeshHit {
  base::Vector3 position;
  float distance = 0;
  bool hit = false;
};

class NavMeshWorld {
 public:
  NavMeshWorld();
  ~NavMeshWorld();
  NavMeshWorld(const NavMeshWorld&) = delete;
  NavMeshWorld& operator=(const NavMeshWorld&) = delete;

  // Replaces the mesh and the crowd; enabled agents are placed again where they stand and
  // keep their destinations. False (and the old mesh kept) when nothing walkable comes out.
  bool Build(const NavMeshBuildInput& input, std::string* error = nullptr);
  void Clear();
  bool hasNavMesh() const;
  // Moves the crowd by `dt` seconds and writes the agents back into their transforms.
  void Update(float dt);
  // Nearest mesh point within maxDistance of `source`.
  bool SamplePosition(base::Vector3 source, NavMeshHit& hit, float maxDistance) const;
  size_t agentCount() const { return agents_.size(); }
  size_t agentsOnMesh() const;

 private:
  friend class NavMeshAgent;
  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);
  // Adds the agent to the crowd or removes it, as its enabled and active flags say.
  void Refresh(NavMeshAgent* agent);
  void Place(NavMeshAgent* agent);
  void Remove(NavMeshAgent* agent);
  bool RequestTarget(NavMeshAgent* agent);
  void ResetTarget(NavMeshAgent* agent);
  bool Warp(NavMeshAgent* agent, base::Vector3 position);
  void PushParams(NavMeshAgent* agent);
  float RemainingDistance(const NavMeshAgent* agent) const;
  unsigned char TargetState(const NavMeshAgent* agent) const;
  base::Vector3 Velocity(const NavMeshAgent* agent) const;
  base::Vector3 Position(const NavMeshAgent* agent) const;
  void WriteBack(NavMeshAgent* agent, float dt);
  // Moves the crowd's agent to where its transform was put by hand.
  void FollowTransform(NavMeshAgent* agent, base::Vector3 position);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
