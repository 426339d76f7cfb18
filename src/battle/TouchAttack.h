// Taps on the field: a ray from the main camera through a new press of the primary pointer
// (at most 500 units); an enemy, a boss or a coin it hits is tapped.
#pragma once

#include <memory>

#include "platform/base/Vector2.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {

class TouchAttack : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Update() override;

  // The tap at this screen point, as a press would make it; true when something was hit.
  static bool TapAt(base::Vector2 screenPoint);
};

}  // namespace battle
