/*
 * Turns pointer input into hits on UI graphics and button clicks. RaycastTop() picks one graphic,
 * ButtonAt() climbs from it to a button, and Update() compares the button under the press with the
 * one under the release. Between the two only the button's instance id is kept, 0 meaning that no
 * press is pending.
 */
#include "platform/engine/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {
namespace {

Vector2 PrimaryPointer() {
  for (int i = 0, n = Input::touchCount(); i < n; ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId == 0) return t.position;
  }
  const Vector3 m = Input::mousePosition();
  return {m.x, m.y};
}

}  // namespace

EventSystem* EventSystem::current() {
  for (EventSystem* e : FindObjectsOfType<EventSystem>()) {
    if (e->enabled()) return e;
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (pointerId < 0) return IsPointOverUI(PrimaryPointer());
  for (int i = 0, n = Input::touchCount(); i < n; ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId == pointerId) return IsPointOverUI(t.position);
  }
  return false;
}

bool EventSystem::IsPointOverUI(Vector2 screenPoint) { return RaycastTop(screenPoint) != nullptr; }

Graphic* EventSystem::RaycastTop(Vector2 screenPoint) {
  Graphic* top = nullptr;
  int topOrder = 0;
  for (Graphic* g : FindObjectsOfType<Graphic>()) {
    if (!g->BlocksPointerAt(screenPoint)) continue;
    // BlocksPointerAt() has already required a canvas, so canvas() is not null here.
    const int order = g->canvas()->sortingOrder();
    // With >= the later graphic wins a tie: for orders 1, 5, 5 the third is chosen.
    if (top == nullptr || order >= topOrder) {
      top = g;
      topOrder = order;
    }
  }
  return top;
}

Button* EventSystem::ButtonAt(Vector2 screenPoint) {
  Graphic* top = RaycastTop(screenPoint);
  if (top == nullptr) return nullptr;
  // The graphic itself or one of its parents carries the button.
  Button* button = top->gameObject()->GetComponentInParent<Button>();
  // A button that cannot be clicked gives nullptr; the search does not go on to graphics beneath
  // it.
  return button != nullptr && button->interactable() && button->isActiveAndEnabled() ? button : nullptr;
}

void EventSystem::Update() {
  if (Input::GetMouseButtonDown(0)) {
    const Button* pressed = ButtonAt(PrimaryPointer());
    pressedButtonId_ = pressed ? pressed->GetInstanceID() : 0;
  }
  // Tested separately from the press, so both reported in one Update still make a click.
  if (Input::GetMouseButtonUp(0) && pressedButtonId_ != 0) {
    // Found again rather than kept: the pressed button may be gone by now.
    Button* released = ButtonAt(PrimaryPointer());
    const int32_t id = pressedButtonId_;
    pressedButtonId_ = 0;
    if (released != nullptr && released->GetInstanceID() == id) released->Click();
  }
}

}  // namespace engine
