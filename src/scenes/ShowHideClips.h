// The "show" and "hide" clips of a scene animator: a fired "show" switches the targets on,
// "hide" switches them off (the pop-up windows, the stun turrets rising from the ground).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace scenes {

class ShowHideClips : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;
  void LateUpdate() override;

  std::vector<engine::GameObject*> targets;
};

}  // namespace scenes
