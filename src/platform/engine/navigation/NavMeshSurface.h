// Builds the runtime's navigation mesh from every active object carrying a NavMeshModifier,
// once, when BuildNavMesh is called (a scene builder calls it after placing the ground).
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshSurface final : public Behaviour {
 public:
  NavMeshSurface() = default;
  NavMeshSurface(const NavMeshSurface&) = default;

  NavMeshBuildSettings& settings() { return settings_; }
  const NavMeshBuildSettings& settings() const { return settings_; }
  // False, with the reason logged, when nothing walkable was found; the old mesh stays.
  bool BuildNavMesh();

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  NavMeshBuildSettings settings_;
};

}  // namespace engine
