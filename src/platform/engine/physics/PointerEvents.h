// OnMouseDown / OnMouseDrag / OnMouseUp for colliders under the primary pointer. The input
// slot of the frame hands it the pointer once a frame; a press casts a ray from the main
// camera and picks the nearest collider (layers but Ignore Raycast); drags and the release go
// to the object pressed, wherever the pointer is by then.
#pragma once

#include "platform/base/Vector3.h"

namespace engine {

class Collider;

class PointerEvents {
 public:
  // `held`: the primary button or finger is down; `screenPoint` in pixels from the bottom left.
  void Update(bool held, base::Vector3 screenPoint);
  // The collider pressed and not yet released, if any.
  Collider* pressed() const { return pressed_; }
  // A collider leaving for good stops being a target.
  void Forget(const Collider* collider);

 private:
  Collider* pressed_ = nullptr;
  bool wasHeld_ = false;
};

}  // namespace engine
