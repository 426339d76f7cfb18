/*
 * Stores the enabled flag and calls OnEnabledChanged only for a real change, after the store, so
 * the hook reads the new value.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"

namespace engine {

void Behaviour::enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  OnEnabledChanged();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

}  // namespace engine
