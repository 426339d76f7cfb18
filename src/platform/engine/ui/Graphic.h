// Base of the scene UI elements (Text, Image): a colour and the screen rectangle it covers.
// An element takes part in the pointer-over test (EventSystem) when it is active and
// enabled, has a non-empty rect, raycastTarget is on and an enabled Canvas is among its
// parents or on its own object.
#pragma once

#include <memory>
#include <utility>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/rendering/Material.h"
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
  // The material it is drawn with; nullptr = the default UI look.
  const std::shared_ptr<Material>& material() const { return material_; }
  void material(std::shared_ptr<Material> value) { material_ = std::move(value); }
  // What the drawing layer uses; an element with a look of its own (a mask drawn only outside
  // another, say) overrides it.
  virtual std::shared_ptr<Material> materialForRendering() const { return material_; }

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
  std::shared_ptr<Material> material_;
};

}  // namespace engine
