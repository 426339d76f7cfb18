// What a listener receives: the event, its sender and initiator, touch data and the
// propagation switches. One context lives on the stack for one dispatch.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/uitk/EventType.h"
#include "platform/uitk/Geometry.h"

namespace uitk {

class GObject;

struct InputEvent {
  int32_t touchId = 0;
  Vector2 position;  // screen (global) coordinates
  bool isDoubleClick = false;
};

class EventContext {
 public:
  EventType type = EventType::Click;
  GObject* sender = nullptr;     // the object whose listener runs
  GObject* initiator = nullptr;  // the object the event started at
  InputEvent inputEvent;
  // Event data: the clicked item of ClickItem, the link id of ClickLink, the typed text of Changed.
  GObject* dataObject = nullptr;
  std::string_view dataText;
  int32_t dataInt = 0;

  // No listener of the next objects (either phase) is called; the current object's others still are.
  void StopPropagation() { _stopped = true; }
  bool isPropagationStopped() const { return _stopped; }
  // Cancels the default action, e.g. a button's selection change on click.
  void PreventDefault() { _defaultPrevented = true; }
  bool isDefaultPrevented() const { return _defaultPrevented; }
  // Move and end events of a touch always go to the chain it began on, wherever the finger goes;
  // the flag only records that a listener asked for it.
  void CaptureTouch() { _captureTouch = true; }
  bool isTouchCaptured() const { return _captureTouch; }

 private:
  bool _stopped = false;
  bool _defaultPrevented = false;
  bool _captureTouch = false;
};

}  // namespace uitk
