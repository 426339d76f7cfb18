/*
 * Finds the canvas a graphic belongs to and tests whether the graphic takes the pointer at a
 * point.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const {
  for (const GameObject* o = gameObject(); o != nullptr; o = o->parentObject()) {
    for (Canvas* c : o->GetComponents<Canvas>()) {
      // A disabled canvas is passed over and the search goes on upwards.
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

bool Graphic::BlocksPointerAt(Vector2 screenPoint) const {
  return raycastTarget_ && isActiveAndEnabled() && rect_.Contains(screenPoint) && canvas() != nullptr;
}

}  // namespace engine
