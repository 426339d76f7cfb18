// A box volume: `size` (full edge lengths, local units) around `center`.
#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;

  base::Vector3 size() const { return size_; }
  void size(base::Vector3 value) { size_ = value; }

  ColliderSize WorldSize(base::Vector3 lossyScale) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  base::Vector3 size_ = base::Vector3::one();
};

}  // namespace engine
