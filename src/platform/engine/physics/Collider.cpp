/*
 * Ties a collider's lifetime to the physics world: attaching registers it, and later active or
 * enabled changes go through Refresh, where the world adds or removes its body.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  // OnBeingDestroyed nulls world_, so this acts only when that hook has not run.
  if (world_ != nullptr) world_->Unregister(this);
}

void Collider::isTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  // Pairs are filtered by the trigger flag when they form: re-enter the world to refilter.
  if (world_ != nullptr && inWorld()) {
    // Refresh adds only a body that is out of the world, so without leaving first it would change
    // nothing.
    world_->Leave(this);
    world_->Refresh(this);
  }
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

bool Collider::inWorld() const { return world_ != nullptr && world_->Contains(this); }

void Collider::OnAttached() {
  world_ = &Runtime::Current().physics();
  // Must come before Refresh, which does nothing for a collider that has no body yet.
  world_->Register(this);
  Refresh();
}

void Collider::OnActiveChanged(bool /*active*/) { Refresh(); }

void Collider::OnEnabledChanged() { Refresh(); }

void Collider::OnBeingDestroyed() {
  if (world_ == nullptr) return;
  world_->Unregister(this);
  world_ = nullptr;
}

void Collider::Refresh() {
  if (world_ != nullptr) world_->Refresh(this);
}

}  // namespace engine
