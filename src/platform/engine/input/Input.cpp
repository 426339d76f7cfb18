/*
 * Forwards each reading and injection to the InputState of the Runtime that is current at the
 * moment of the call. Nothing is stored here, so results change only when that state applies its
 * queue in BeginFrame.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/input/InputState.h"

namespace engine {
namespace {
// Looked up again on every call and not cached, so a change of the current Runtime takes effect at
// once.
InputState& State() { return Runtime::Current().input(); }
}  // namespace

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::anyKey() { return State().anyKey(); }
bool Input::anyKeyDown() { return State().anyKeyDown(); }
int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }

Vector3 Input::mousePosition() {
  const Vector2 p = State().mousePosition();
  return {p.x, p.y, 0};
}

bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }

// Names are matched exactly, so "horizontal" in lower case gives 0.
float Input::GetAxis(std::string_view axis) {
  if (axis == "Horizontal") return State().GetAxisRaw(true);
  if (axis == "Vertical") return State().GetAxisRaw(false);
  return 0;
}

void Input::InjectKey(KeyCode key, bool down) { State().InjectKey(key, down); }
void Input::InjectTouch(TouchPhase phase, Vector2 position, int fingerId) {
  State().InjectTouch(phase, position, fingerId);
}
void Input::InjectMouseButton(int button, bool down, Vector2 position) {
  State().InjectMouseButton(button, down, position);
}
void Input::InjectMousePosition(Vector2 position) { State().InjectMousePosition(position); }

// Both events are queued at once; the end conflicts with the beginning, so BeginFrame holds it
// back one frame.
void Input::InjectTap(Vector2 position, int fingerId) {
  State().InjectTouch(TouchPhase::Began, position, fingerId);
  State().InjectTouch(TouchPhase::Ended, position, fingerId);
}

// If the key is already held, the press changes nothing and only the release shows.
void Input::InjectKeyPress(KeyCode key) {
  State().InjectKey(key, true);
  State().InjectKey(key, false);
}

}  // namespace engine
