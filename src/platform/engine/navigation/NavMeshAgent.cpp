/*
 * Holds an agent's settings and destination, and passes movement requests and readings to the
 * NavMeshWorld it is registered with. Attaching registers it, and changes of active or enabled
 * state make the world refresh it. Setters that affect the crowd only raise a dirty flag. Without
 * a world, requests fail or do nothing and readings fall back to defaults.
 */
#include "platform/engine/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/navigation/NavMeshWorld.h"

namespace engine {

// Copies settings only. The world, crowd index and destination keep their defaults, so a clone
// does not pass for registered and gets its own place through OnAttached.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      radius_(other.radius_),
      height_(other.height_),
      baseOffset_(other.baseOffset_),
      stoppingDistance_(other.stoppingDistance_),
      isStopped_(other.isStopped_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_),
      avoidance_(other.avoidance_) {}

NavMeshAgent::~NavMeshAgent() {
  if (world_ != nullptr) world_->Unregister(this);
}

void NavMeshAgent::OnAttached() {
  Runtime::Current().navigation().Register(this);
  Refresh();
}

void NavMeshAgent::OnActiveChanged(bool /*active*/) { Refresh(); }

void NavMeshAgent::OnEnabledChanged() { Refresh(); }

void NavMeshAgent::OnBeingDestroyed() {
  if (world_ != nullptr) world_->Unregister(this);
}

void NavMeshAgent::Refresh() {
  if (world_ != nullptr) world_->Refresh(this);
}

// Sends nothing by itself, so several setters in a row cost one flag. It starts out true, which
// marks a new agent's settings as unsent.
void NavMeshAgent::ParamsChanged() { paramsDirty_ = true; }

bool NavMeshAgent::SetDestination(base::Vector3 target) {
  if (world_ == nullptr || crowdIndex_ < 0) {
    Debug::LogError("NavMeshAgent.SetDestination: " + name() + " is not an active agent placed on a navigation mesh");
    return false;
  }
  // RequestTarget is given only the agent, so the target must be stored before the call.
  destination_ = target;
  hasDestination_ = true;
  // Braking belongs to the previous destination and must not hold the agent back on the new one.
  if (braking_) {
    braking_ = false;
    ParamsChanged();
  }
  if (!world_->RequestTarget(this)) {
    // Taken back so that hasPath and pathPending report false; destination() still returns the
    // refused target.
    hasDestination_ = false;
    return false;
  }
  return true;
}

void NavMeshAgent::ResetPath() {
  if (world_ != nullptr) world_->ResetTarget(this);
  hasDestination_ = false;
  braking_ = false;
  ParamsChanged();
}

bool NavMeshAgent::Warp(base::Vector3 position) { return world_ != nullptr && world_->Warp(this, position); }

void NavMeshAgent::isStopped(bool value) {
  if (isStopped_ == value) return;
  isStopped_ = value;
  ParamsChanged();
}

void NavMeshAgent::speed(float value) {
  // Negative values become 0; acceleration and radius are limited in the same way.
  speed_ = value < 0 ? 0 : value;
  ParamsChanged();
}

void NavMeshAgent::acceleration(float value) {
  acceleration_ = value < 0 ? 0 : value;
  ParamsChanged();
}

void NavMeshAgent::radius(float value) {
  radius_ = value < 0 ? 0 : value;
  ParamsChanged();
}

void NavMeshAgent::height(float value) {
  // Zero or a negative height is ignored and the old value stays.
  height_ = value > 0 ? value : height_;
  ParamsChanged();
}

void NavMeshAgent::obstacleAvoidanceType(ObstacleAvoidanceType value) {
  avoidance_ = value;
  ParamsChanged();
}

float NavMeshAgent::remainingDistance() const { return world_ ? world_->RemainingDistance(this) : 0; }

bool NavMeshAgent::hasPath() const {
  return world_ != nullptr && hasDestination_ && world_->TargetState(this) == DT_CROWDAGENT_TARGET_VALID;
}

// True in each of the three search states. A failed search is false both here and in hasPath.
bool NavMeshAgent::pathPending() const {
  if (world_ == nullptr || !hasDestination_) return false;
  const unsigned char state = world_->TargetState(this);
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

base::Vector3 NavMeshAgent::velocity() const { return world_ ? world_->Velocity(this) : base::Vector3{}; }

base::Vector3 NavMeshAgent::nextPosition() const { return world_ ? world_->Position(this) : transform()->position(); }

}  // namespace engine
