// Marks an object's box (its BoxCollider, else the unit cube of its transform) as part of
// the navigation mesh build: walkable ground, or an obstacle cut out of the ground.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {

class NavMeshModifier final : public Component {
 public:
  static constexpr int32_t Walkable = 0;
  static constexpr int32_t NotWalkable = 1;

  NavMeshModifier() = default;
  explicit NavMeshModifier(int32_t areaType) : area_(areaType) {}
  NavMeshModifier(const NavMeshModifier&) = default;

  int32_t area() const { return area_; }
  void area(int32_t value) { area_ = value; }
  bool ignoreFromBuild() const { return ignoreFromBuild_; }
  void ignoreFromBuild(bool value) { ignoreFromBuild_ = value; }

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  int32_t area_ = Walkable;
  bool ignoreFromBuild_ = false;
};

}  // namespace engine
