// The root of a group of scene UI elements. Elements under an enabled canvas take part in
// the pointer-over test; the drawing layer draws canvases by sortingOrder, world-space ones
// at their objects' positions.
#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  Canvas() = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  RenderMode renderMode() const { return renderMode_; }
  void renderMode(RenderMode value) { renderMode_ = value; }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int value) { sortingOrder_ = value; }

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
};

}  // namespace engine
