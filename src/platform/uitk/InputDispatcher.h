// Turns touches into events: hit test on begin, TouchBegin/Move/End bubbling through the
// begin target's chain (capture phase first), one Click when the touch ends on the object
// it began on (or inside it) without dragging further than the config allows, focus for
// inputs, and popups closed by a touch outside. Chains are kept in reused buffers.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/uitk/EventContext.h"

namespace uitk {

class GObject;
class Stage;

class InputDispatcher {
 public:
  explicit InputDispatcher(Stage* stage);

  void TouchBegin(Vector2 screen, int32_t touchId);
  void TouchMove(Vector2 screen, int32_t touchId);
  void TouchEnd(Vector2 screen, int32_t touchId);
  void CancelClick(int32_t touchId);
  // A pointer moving with no touch down (a mouse): RollOut on the objects it left (deepest
  // first), RollOver on those it entered (outermost first). Neither bubbles.
  void HoverMove(Vector2 screen);
  GObject* hoverTarget() const { return _hover.lock().get(); }
  GObject* touchTarget(int32_t touchId) const;
  bool isTouchDown(int32_t touchId) const;
  Vector2 touchPosition(int32_t touchId) const;

  // Raises `type` on `initiator` and its ancestors: capture phase root-first, then bubble.
  // Returns true when any listener ran.
  bool Bubble(GObject* initiator, EventType type, EventContext& context);
  void SetFocus(GObject* object);

  static constexpr int kMaxTouches = 10;

 private:
  struct Touch {
    bool down = false;
    int32_t id = -1;
    Vector2 beginPosition;
    Vector2 lastPosition;
    std::weak_ptr<GObject> target;
    std::weak_ptr<GObject> captor;
    bool clickCancelled = false;
  };
  Touch* FindTouch(int32_t touchId);
  const Touch* FindTouch(int32_t touchId) const;
  std::vector<std::shared_ptr<GObject>>& AcquireChain();
  void ReleaseChain();

  Stage* _stage;
  std::array<Touch, kMaxTouches> _touches;
  // One per nested dispatch depth; a deque keeps the outer ones in place while a deeper one is added.
  std::deque<std::vector<std::shared_ptr<GObject>>> _chains;
  int _depth = 0;
  std::weak_ptr<GObject> _hover;
};

}  // namespace uitk
