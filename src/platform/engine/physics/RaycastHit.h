// What a ray cast hit: the collider, where, the surface normal there and how far along the ray.
#pragma once

#include "platform/base/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
 public:
  Collider* collider() const { return collider_; }
  base::Vector3 point() const { return point_; }
  base::Vector3 normal() const { return normal_; }
  float distance() const { return distance_; }
  // The hit collider's transform and rigidbody (nullptr without a hit).
  Transform* transform() const;
  Rigidbody* rigidbody() const;

 private:
  friend class PhysicsWorld;
  Collider* collider_ = nullptr;
  base::Vector3 point_;
  base::Vector3 normal_;
  float distance_ = 0;
};

}  // namespace engine
