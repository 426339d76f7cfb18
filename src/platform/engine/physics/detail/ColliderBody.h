// A collider's entry in the Bullet world: its collision object (for the broad phase and ray
// casts), its shape and the pose last copied into the world. Only the physics sources include this (Bullet stays private).
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/detail/Overlap.h"

namespace engine {

class ColliderBody {
 public:
  explicit ColliderBody(Collider* collider) : owner(collider), id(collider->GetInstanceID()) {
    object.setUserPointer(this);
  }
  ColliderBody(const ColliderBody&) = delete;
  ColliderBody& operator=(const ColliderBody&) = delete;

  static ColliderBody* From(const btCollisionObject* object) {
    return static_cast<ColliderBody*>(object->getUserPointer());
  }

  Collider* owner;
  int32_t id;
  btCollisionObject object;
  std::unique_ptr<btCollisionShape> shape;
  ColliderSize size;
  // Shape, centre and axes as last synced, for the overlap tests.
  PlacedShape placed;
  btVector3 position{0, 0, 0};
  btQuaternion rotation{0, 0, 0, 1};
  int32_t layer = -1;
  bool inWorld = false;
  size_t slot = 0;
};

}  // namespace engine
