/*
 * Forwards the tween's calls to the rigidbody while it exists; afterwards the position reads as
 * zero and the other calls do nothing.
 */
#include "ui/RigidbodyTweenBody.h"

#include "platform/engine/GameObject.h"

namespace Master {

base::Vector3 RigidbodyTweenBody::position() const {
  auto* body = _body.get();
  return body ? body->position() : base::Vector3{};
}

void RigidbodyTweenBody::MovePosition(base::Vector3 position) {
  if (auto* body = _body.get()) body->MovePosition(position);
}

void RigidbodyTweenBody::DestroyGameObject() {
  if (auto* body = _body.get()) engine::Object::Destroy(body->gameObject());
}

}  // namespace Master
