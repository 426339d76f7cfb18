/*
 * Forwards static calls to the current Runtime's physics world, looked up afresh on every call, so
 * no state is kept here.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {
namespace {
PhysicsWorld& World() { return Runtime::Current().physics(); }
}  // namespace

Transform* RaycastHit::transform() const { return collider_ ? collider_->transform() : nullptr; }
// Looked up on the collider's object at each call; null when the hit has no collider or the object
// has no Rigidbody.
Rigidbody* RaycastHit::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }

bool Physics::Raycast(base::Vector3 origin, base::Vector3 direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld& world = World();
  // Objects moved since the last sync still have their old pose in the world, and the ray would be
  // tested against that.
  world.SyncTransforms();
  // A zero direction or a maxDistance not above 0 counts as a miss, and a miss leaves `hit`
  // unchanged.
  return world.Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::autoSimulation() { return World().autoSimulation(); }
void Physics::autoSimulation(bool value) { World().autoSimulation(value); }
// Steps even with autoSimulation off, since only the world's FixedStep checks that flag.
void Physics::Simulate(float step) { World().Simulate(step); }
void Physics::SyncTransforms() { World().SyncTransforms(); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::queriesHitTriggers(bool value) { World().queriesHitTriggers(value); }
base::Vector3 Physics::gravity() { return World().gravity(); }
void Physics::gravity(base::Vector3 value) { World().gravity(value); }

}  // namespace engine
