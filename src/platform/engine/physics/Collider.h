// Base of the collision shapes: a volume in the runtime's collision world, solid or a trigger.
// It takes part while enabled and its object is active; leaving (disable, deactivate, destroy)
// ends its overlaps with OnTriggerExit, and coming back reports what stands inside it again.
#pragma once

#include <cstdint>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class ColliderBody;
class PhysicsWorld;
class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule };

// A shape's dimensions in world units (scale applied).
struct ColliderSize {
  ColliderShape shape = ColliderShape::Box;
  base::Vector3 halfExtents;  // Box
  float radius = 0;           // Sphere, Capsule
  float height = 0;           // Capsule: end to end
  int32_t direction = 1;      // Capsule axis: 0 X, 1 Y, 2 Z
  friend bool operator==(const ColliderSize&, const ColliderSize&) = default;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool value);
  // Centre of the shape in the object's local space.
  base::Vector3 center() const { return center_; }
  void center(base::Vector3 value) { center_ = value; }
  // The Rigidbody on the same object, if any.
  Rigidbody* attachedRigidbody() const;
  // In the collision world now (enabled, active, registered).
  bool inWorld() const;

  // The shape in world units for this world scale.
  virtual ColliderSize WorldSize(base::Vector3 lossyScale) const = 0;

 protected:
  Collider() = default;
  Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_), center_(other.center_) {}
  Collider& operator=(const Collider&) { return *this; }

 private:
  friend class PhysicsWorld;
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnEnabledChanged() override;
  void OnBeingDestroyed() override;
  void Refresh();

  bool isTrigger_ = false;
  base::Vector3 center_;
  // Owned by the world; null until attached and after destroy.
  ColliderBody* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
