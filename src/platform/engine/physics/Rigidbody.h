// A body moved by code, not by forces of contact: the collision world has no dynamics.
// MovePosition/MoveRotation take effect at the next physics step. A non-kinematic body turns
// under AddTorque (unit inertia, angularDrag); a kinematic one ignores forces. Linear velocity
// stays zero: nothing falls or is pushed.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/base/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/physics/Quaternion.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  bool isKinematic() const { return isKinematic_; }
  void isKinematic(bool value) { isKinematic_ = value; }
  // Kept for scene data; there is no gravity simulation.
  bool useGravity() const { return useGravity_; }
  void useGravity(bool value) { useGravity_ = value; }
  float mass() const { return mass_; }
  void mass(float value) { mass_ = value > 0 ? value : mass_; }
  float angularDrag() const { return angularDrag_; }
  void angularDrag(float value) { angularDrag_ = value < 0 ? 0 : value; }
  // Radians per second about world axes.
  base::Vector3 angularVelocity() const { return angularVelocity_; }
  void angularVelocity(base::Vector3 value) { angularVelocity_ = value; }
  base::Vector3 velocity() const { return {}; }
  base::Vector3 position() const;

  // Moves the object to `position` (world) at the next physics step.
  void MovePosition(base::Vector3 position) { pendingPosition_ = position; }
  void MoveRotation(Quaternion rotation) { pendingRotation_ = rotation; }
  // Torque about world axes; Force and Acceleration act over one fixed step, the others at once.
  void AddTorque(base::Vector3 torque, ForceMode mode = ForceMode::Force);

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  friend class PhysicsWorld;
  void OnAttached() override;
  void OnBeingDestroyed() override;
  // Applies the pending moves and integrates the turn over `dt`.
  void Step(float dt);

  bool isKinematic_ = false;
  bool useGravity_ = true;
  float mass_ = 1;
  float angularDrag_ = 0.05f;
  base::Vector3 angularVelocity_;
  std::optional<base::Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;
  PhysicsWorld* world_ = nullptr;
  size_t slot_ = 0;
};

}  // namespace engine
