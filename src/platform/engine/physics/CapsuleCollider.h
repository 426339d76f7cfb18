// A capsule along local axis `direction` (0 X, 1 Y, 2 Z): `height` end to end, `radius` of
// its caps, at `center`. The height never drops below the two caps.
#pragma once

#include <cstdint>

#include "platform/engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider&) = default;

  float radius() const { return radius_; }
  void radius(float value) { radius_ = value; }
  float height() const { return height_; }
  void height(float value) { height_ = value; }
  int32_t direction() const { return direction_; }
  void direction(int32_t axis) { direction_ = axis < 0 || axis > 2 ? 1 : axis; }

  ColliderSize WorldSize(base::Vector3 lossyScale) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int32_t direction_ = 1;
};

}  // namespace engine
