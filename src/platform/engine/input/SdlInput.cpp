/*
 * Translates SDL events into calls on an InputState, which queues them for a later frame.
 * Translate picks the event kind, maps keys through KeyFor and turns top-down pixels into
 * bottom-up ones. The state kept between events is the drawing size and a table that gives each
 * SDL finger a small number from its down event to its up event.
 */
#include "platform/engine/input/SdlInput.h"

#include <SDL.h>

#include "platform/engine/input/InputState.h"

namespace engine {

KeyCode SdlInput::KeyFor(int32_t key) {
  // Relies on the letters being consecutive in both enums: SDLK_c is 2 past SDLK_a, so it gives
  // KeyCode::A + 2. Digits and function keys work the same way.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

// Finds the number held by an SDL finger, or with allocate takes the lowest free one; -1 when it
// is unknown and not to be added. If fingers 0 and 1 are down and 0 lifts, the next finger down
// becomes 0 while the other stays 1.
int SdlInput::FingerFor(int64_t id, bool allocate) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    // A released slot keeps its old id, so used_ decides whether the entry still counts.
    if (used_[i] && fingers_[i] == id) return static_cast<int>(i);
  }
  if (!allocate) return -1;
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (!used_[i]) {
      fingers_[i] = id;
      used_[i] = true;
      return static_cast<int>(i);
    }
  }
  fingers_.push_back(id);
  used_.push_back(true);
  return static_cast<int>(fingers_.size() - 1);
}

void SdlInput::ReleaseFinger(int64_t id) {
  const int i = FingerFor(id, false);
  if (i >= 0) used_[static_cast<size_t>(i)] = false;
}

bool SdlInput::Translate(const SDL_Event& event, InputState& input) {
  // With a height of 720, a y of 700 near the bottom edge becomes 20.
  auto flip = [&](float x, float y) { return Vector2{x, static_cast<float>(height_) - y}; };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return true;  // held: nothing new
      const KeyCode key = KeyFor(event.key.keysym.sym);
      // Still an input event, so it reports true although nothing is queued.
      if (key == KeyCode::None) return true;
      input.InjectKey(key, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches come as finger events too; their copies as mouse events are skipped.
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
      if (button < 0) return true;
      input.InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                              flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      input.InjectMousePosition(flip(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to the drawing
      // before the flip: y 0.25 of 720 is 180, which becomes 540.
      const Vector2 at =
          flip(event.tfinger.x * static_cast<float>(width_), event.tfinger.y * static_cast<float>(height_));
      // Only a down event may take a number; a motion or up event must match a finger already
      // known.
      const int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (finger < 0) return true;  // a finger that went down before we listened
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      input.InjectTouch(phase, at, finger);
      // Released only after the end is queued under this number. The next finger may reuse it at
      // once, as its beginning lies behind that end in the queue.
      if (event.type == SDL_FINGERUP) ReleaseFinger(event.tfinger.fingerId);
      return true;
    }
    default: return false;
  }
}

}  // namespace engine
