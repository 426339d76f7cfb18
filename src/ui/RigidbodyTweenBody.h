// The engine's kinematic rigidbody as a tween target: moved through MovePosition.
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/physics/Rigidbody.h"
#include "ui/TweenTargets.h"

namespace Master {

// Looks the body up again on every use, so a tween may outlive it; exists() tells whether it is
// still there.
class RigidbodyTweenBody final : public ITweenBody {
 public:
  // The hash is read once here, so it stays the same after the body is destroyed; a null body
  // gives 0.
  explicit RigidbodyTweenBody(engine::Rigidbody* body) : _body(body), _hash(body ? body->GetInstanceID() : 0) {}

  bool exists() const override { return _body.get() != nullptr; }
  base::Vector3 position() const override;
  void MovePosition(base::Vector3 position) override;
  int32_t GetHashCode() const override { return _hash; }
  void DestroyGameObject() override;

 private:
  engine::ObjectRef<engine::Rigidbody> _body;
  int32_t _hash;
};

}  // namespace Master
