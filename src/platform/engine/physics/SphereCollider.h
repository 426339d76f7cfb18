// A ball of `radius` (local units, scaled by the largest axis of the world scale) at `center`.
#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider&) = default;

  float radius() const { return radius_; }
  void radius(float value) { radius_ = value; }

  ColliderSize WorldSize(base::Vector3 lossyScale) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
