// The input of one Runtime. Events are queued as they arrive (window, bot, test) and applied
// at the start of the next frame, so every reading is stable for a whole frame and the "down"
// and "up" flags live exactly one frame.
//
// One frame takes each finger's and each key's events up to the first one that would undo a
// change already made in that frame (a press and its release, a touch that begins and ends);
// the rest wait for the next frame, so a tap injected at once still reads as a press in one
// frame and a release in the next.
//
// The mouse and the primary finger (id 0) are one pointer: mouse button 0 down is touch 0
// beginning, a touch on finger 0 moves the mouse and holds button 0.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"

namespace engine {

class InputState {
 public:
  // Queued for the next frame.
  void InjectKey(KeyCode key, bool down);
  void InjectTouch(TouchPhase phase, Vector2 position, int32_t fingerId = 0);
  // Button 0 drives touch 0; buttons 1 and 2 are plain buttons.
  void InjectMouseButton(int button, bool down, Vector2 position);
  void InjectMousePosition(Vector2 position);
  // Drops held keys and touches (focus lost); queued events are dropped too.
  void Clear();

  // Runtime: start of a frame.
  void BeginFrame();

  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
  bool anyKey() const;
  bool anyKeyDown() const;
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // In the order fingers went down; index outside [0, touchCount) gives a default Touch.
  Touch GetTouch(int index) const;
  Vector2 mousePosition() const { return mouse_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // -1, 0 or 1 from the arrow keys and WASD; "Horizontal" and "Vertical".
  float GetAxisRaw(bool horizontal) const;
  // Events waiting for a later frame.
  size_t pending() const { return queue_.size(); }

 private:
  enum class Kind : uint8_t { Key, Touch, MouseMove };
  struct Event {
    Kind kind;
    KeyCode key;
    bool down;
    TouchPhase phase;
    int32_t finger;
    Vector2 position;
  };
  static int Index(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? i : 0;
  }
  static KeyCode MouseKey(int button);
  // Applies the event unless it conflicts with this frame's changes; false = keep it queued.
  bool Apply(const Event& event, std::vector<int32_t>& fingersChanged);
  bool ApplyTouch(const Event& event, std::vector<int32_t>& fingersChanged);
  void SetKey(KeyCode key, bool down);
  Touch* FindTouch(int32_t finger);

  std::array<bool, kKeyCodeCount> held_{};
  std::array<bool, kKeyCodeCount> down_{};
  std::array<bool, kKeyCodeCount> up_{};
  std::vector<Touch> touches_;
  Vector2 mouse_;
  std::deque<Event> queue_;
  std::vector<Event> carried_;
  std::vector<int32_t> fingersScratch_;
};

}  // namespace engine
