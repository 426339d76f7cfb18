/*
 * Detects a new mouse press or touch and reports it only when it misses the interface.
 */
#include "battle/PopupCloser.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"

namespace battle {

bool TouchOutsideInterface() {
  bool pressed = engine::Input::GetMouseButtonDown(0);
  for (int i = 0; i < engine::Input::touchCount() && !pressed; ++i) {
    pressed = engine::Input::GetTouch(i).phase == engine::TouchPhase::Began;
  }
  if (!pressed) return false;
  engine::EventSystem* events = engine::EventSystem::current();
  // Without an event system there is no interface to hit, so the press counts as outside.
  return events == nullptr || !events->IsPointerOverGameObject();
}

}  // namespace battle
