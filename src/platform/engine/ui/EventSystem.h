// The scene's pointer handling for its UI: whether the pointer is over a UI element (so a
// touch meant for a button does not also act on the field), and clicks: a press and a
// release of the primary pointer over the same interactable button run its onClick, in the
// EventSystem's Update.
//
// Elements are the Graphics that block the pointer (Graphic::BlocksPointerAt). Among
// several under the pointer the one on the canvas with the highest sortingOrder wins, then
// the one created last.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Vector2.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {

using base::Vector2;

class Button;
class Graphic;

class EventSystem : public MonoBehaviour {
 public:
  EventSystem() = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The first active, enabled EventSystem, or nullptr.
  static EventSystem* current();

  // pointerId -1: the primary pointer (finger 0 while down, else the mouse position);
  // otherwise the touch with that finger id (false when that finger is not down).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // Any blocking element at this screen point, whether or not an EventSystem exists.
  static bool IsPointOverUI(Vector2 screenPoint);
  // The topmost blocking element at the point, or nullptr.
  static Graphic* RaycastTop(Vector2 screenPoint);

  void Update() override;

 private:
  static Button* ButtonAt(Vector2 screenPoint);
  int32_t pressedButtonId_ = 0;
};

}  // namespace engine
