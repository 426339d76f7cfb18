// Draws a toolkit tree (a stage's root, or any object) as it is after the frame step: graphs,
// images (nine-sliced when their item says so), loaders, movie clips and text runs exactly as
// the toolkit laid them out, with each object's alpha and grayed look, clipped where a
// component hides its overflow. Reads the tree, never changes it.
#pragma once

#include <memory>
#include <string>

#include "platform/render/DrawObserver.h"
#include "platform/uitk/Geometry.h"

namespace uitk {
class GObject;
class GComponent;
class GTextField;
class GTextInput;
class Stage;
}  // namespace uitk

namespace render {

class UiTreeObserver final : public DrawObserver {
 public:
  // Draws the stage's root each frame.
  explicit UiTreeObserver(uitk::Stage& stage);
  // Draws one object (and what it holds) in its own place each frame.
  explicit UiTreeObserver(std::weak_ptr<uitk::GObject> object);

  void Draw(Frame& frame) override;

  // Objects drawn in the last frame (for benchmarks and tests).
  int drawnObjects() const { return _drawn; }

 private:
  struct Look {
    float alpha = 1;
    bool grayed = false;
  };

  void DrawObject(Frame& frame, uitk::GObject& object, const uitk::Matrix2D& parent, Look look);
  void DrawChildren(Frame& frame, uitk::GComponent& component, const uitk::Matrix2D& self, Look look);
  void DrawText(Frame& frame, uitk::GTextField& field, const uitk::Matrix2D& m, Look look);
  void DrawCaret(Frame& frame, uitk::GTextInput& input, const uitk::Matrix2D& m, Look look);

  uitk::Stage* _stage = nullptr;
  std::weak_ptr<uitk::GObject> _object;
  int _drawn = 0;
  std::string _scratch;
};

}  // namespace render
