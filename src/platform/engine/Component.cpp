/*
 * Answers a component's questions about its transform, name and tag by asking the object it is
 * attached to; with no owner the answers are nullptr, a shared empty string or false.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

const std::string& Component::tag() const {
  static const std::string none;
  return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

}  // namespace engine
