/*
 * Carries out the moves and turns asked of a body when its step runs. MovePosition and
 * MoveRotation only store a target, which Step applies once and clears; AddTorque changes the
 * angular velocity at once, and Step turns the body by it. The body registers with the current
 * runtime's world when attached and leaves it once, on destruction.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

// Pending moves and the world registration are not copied; the copy registers itself when it is
// attached.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      mass_(other.mass_),
      angularDrag_(other.angularDrag_),
      angularVelocity_(other.angularVelocity_) {}

Rigidbody::~Rigidbody() {
  if (world_ != nullptr) world_->Unregister(this);
}

base::Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::AddTorque(base::Vector3 torque, ForceMode mode) {
  if (isKinematic_) return;
  const bool overStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  const bool perMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
  // With torque 10, mass 2 and a fixed step of 0.02, Force adds 0.1, Acceleration 0.2, Impulse 5
  // and VelocityChange 10.
  const float scale = (overStep ? Time::fixedDeltaTime() : 1.0f) / (perMass ? mass_ : 1.0f);
  angularVelocity_ += torque * scale;
}

void Rigidbody::OnAttached() {
  world_ = &Runtime::Current().physics();
  world_->Register(this);
}

void Rigidbody::OnBeingDestroyed() {
  if (world_ == nullptr) return;
  world_->Unregister(this);
  // Keeps the destructor from unregistering a second time.
  world_ = nullptr;
}

void Rigidbody::Step(float dt) {
  Transform* t = transform();
  // Pending moves come before the kinematic check, so they work on kinematic bodies too.
  if (pendingPosition_) {
    t->position(*pendingPosition_);
    pendingPosition_.reset();
  }
  if (pendingRotation_) {
    // World rotation to local: undo the parent's.
    const Quaternion parent = t->parent() ? Quaternion::Of(*t->parent()) : Quaternion::identity();
    t->localEulerAngles((parent.Inverse() * *pendingRotation_).eulerAngles());
    pendingRotation_.reset();
  }
  if (isKinematic_) {
    angularVelocity_ = {};
    return;
  }
  // Dividing rather than subtracting means large drag slows the spin but cannot reverse it.
  angularVelocity_ = angularVelocity_ * (1.0f / (1.0f + dt * angularDrag_));
  const float speed = angularVelocity_.Length();
  if (speed <= 0) return;
  constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
  const Quaternion turn = Quaternion::AngleAxis(speed * dt * kRadToDeg, angularVelocity_);
  const Quaternion parent = t->parent() ? Quaternion::Of(*t->parent()) : Quaternion::identity();
  // With the turn on the left it acts about world axes; normalising stops rounding errors from
  // altering the length.
  const Quaternion world = (turn * Quaternion::Of(*t)).Normalized();
  t->localEulerAngles((parent.Inverse() * world).eulerAngles());
}

}  // namespace engine
