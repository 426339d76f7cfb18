// Static input readings of the current Runtime, stable for the whole frame, and the injection
// calls the window, bots and tests use (applied at the start of the next frame).
#pragma once

#include <string_view>

#include "platform/base/Vector3.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"

namespace engine {

using base::Vector3;

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool touchSupported() { return true; }
  // Screen pixels, origin bottom-left; z is 0.
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // "Horizontal" and "Vertical": -1, 0 or 1 from the arrow keys and WASD; other names 0.
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }

  static void InjectKey(KeyCode key, bool down);
  static void InjectTouch(TouchPhase phase, Vector2 position, int fingerId = 0);
  static void InjectMouseButton(int button, bool down, Vector2 position);
  static void InjectMousePosition(Vector2 position);
  // A press and a release in the next two frames.
  static void InjectTap(Vector2 position, int fingerId = 0);
  static void InjectKeyPress(KeyCode key);
};

}  // namespace engine
