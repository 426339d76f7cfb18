// Base of the scene UI elements (Text, Image): a colour and the screen rectangle it covers.
// An element takes part in the pointer-over test (EventSystem) when it is active and
// enabled, has a non-empty rect, raycastTarget is on and an enabled Canvas is among its
// parents or on its own object.
#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/Rect.h"

namespace engine {

using base::Color;

class Canvas;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void color(Color value) { color_ = value; }
  // Screen rectangle; empty = not placed (never under the pointer).
  const Rect& rect() const { return rect_; }
  void rect(Rect value) { rect_ = value; }
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool value) { raycastTarget_ = value; }

  // The nearest enabled Canvas from this object up, or nullptr.
  Canvas* canvas() const;
  // Active, enabled, raycastTarget, on a canvas and covering the point.
  bool BlocksPointerAt(Vector2 screenPoint) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic& other) = default;

 private:
  Color color_;
  Rect rect_;
  bool raycastTarget_ = true;
};

}  // namespace engine
