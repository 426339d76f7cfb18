// Something that draws into the frame after the frame step: the UI tree, a scene's renderers.
// Observers read what they draw and change nothing; the renderer calls them in layer order.
#pragma once

namespace render {

struct Frame;

class DrawObserver {
 public:
  virtual ~DrawObserver() = default;
  virtual void Draw(Frame& frame) = 0;
};

// Layers of the usual observers; lower layers are drawn first.
inline constexpr int kSceneLayer = 0;
inline constexpr int kUiLayer = 100;

}  // namespace render
