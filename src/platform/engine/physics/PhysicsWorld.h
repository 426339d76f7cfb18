// The runtime's collision world (Bullet, collision detection only): colliders, rigidbodies,
// the trigger pairs of the last step and ray casts. One per Runtime; Physics reads it.
//
// A step (Simulate): rigidbody moves and turns, transforms synced into the world, overlapping
// pairs found (a pair needs at least one trigger), then OnTriggerEnter/Stay/Exit delivered for
// pairs in order of the colliders' instance ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/base/Vector3.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // When false, fixed steps leave the world alone (no moves, no trigger events) until
  // Simulate is called by hand or the flag is set again.
  bool autoSimulation() const { return autoSimulation_; }
  void autoSimulation(bool value) { autoSimulation_ = value; }
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void queriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
  base::Vector3 gravity() const { return gravity_; }
  void gravity(base::Vector3 value) { gravity_ = value; }

  // The runtime's fixed-step slot: Simulate when autoSimulation is on.
  void FixedStep(float dt);
  void Simulate(float dt);
  // Copies transforms of colliders into the world (done by Simulate and by queries).
  void SyncTransforms();

  // Closest hit along the ray within maxDistance among colliders whose layer is in layerMask;
  // `ignore` skips the colliders of one object. Uses the world as last synced.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
               int32_t layerMask = -1, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
               const GameObject* ignore = nullptr) const;

  size_t colliderCount() const;
  // Trigger pairs overlapping after the last step.
  size_t overlapCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  // Puts the collider in the world or takes it out, as its enabled and active flags say.
  void Refresh(Collider* collider);
  void Leave(Collider* collider);
  bool Contains(const Collider* collider) const;
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool autoSimulation_ = true;
  bool queriesHitTriggers_ = true;
  base::Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
