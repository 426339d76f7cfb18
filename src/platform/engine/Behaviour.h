// A component that can be enabled and disabled.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled and its game object active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
  Behaviour& operator=(const Behaviour&) { return *this; }
  // Called when the enabled flag changes.
  virtual void OnEnabledChanged() {}

 private:
  bool enabled_ = true;
};

}  // namespace engine
