// The battle field seen from above, drawn from the current engine Runtime after its frame:
// the ground, then every visible renderer (a box or, with a sphere or capsule collider, a
// disc, in its material's colour with a darker outline), colliders that have no renderer
// (triggers as translucent areas, solid ones as outlines), then the scene UI: filled images as
// bars (health: green over dark red), plain images as colour blocks and text labels in their
// colour with a 2 px dark outline.
//
// World x runs right and world z up the picture; height (y) orders what overlaps. Scene UI on
// a world-space canvas sits at its object's place (its rect's size, if any, is its pixel
// size); on a screen canvas at its rect (origin bottom-left). It reads the scene, never
// changes it, and is only made when a picture or a window is wanted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/render/DrawObserver.h"
#include "platform/render/field/ShapeCache.h"

namespace engine {
class Collider;
class Graphic;
class Renderer;
}  // namespace engine

namespace render {

class FieldFonts;

struct FieldViewOptions {
  // The ground area shown (world x and z). Empty (min == max) fits everything drawn.
  float minX = 0;
  float minZ = 0;
  float maxX = 0;
  float maxZ = 0;
  // Kept free around a fitted area, in pixels.
  float marginPx = 48;
  base::Color ground{0x3C / 255.0f, 0x5A / 255.0f, 0x3A / 255.0f, 1};
};

// Where a world point lands in the picture.
struct FieldMapping {
  float originX = 0;  // pixel x of world x = 0
  float originY = 0;  // pixel y of world z = 0
  float scale = 1;    // pixels per world unit
  float ToX(float worldX) const { return originX + worldX * scale; }
  float ToY(float worldZ) const { return originY - worldZ * scale; }
};

class FieldView final : public DrawObserver {
 public:
  explicit FieldView(FieldViewOptions options = {});
  ~FieldView() override;
  FieldView(const FieldView&) = delete;
  FieldView& operator=(const FieldView&) = delete;

  void Draw(Frame& frame) override;

  // Of the last frame.
  const FieldMapping& mapping() const { return _mapping; }
  int drawnShapes() const { return _shapes; }
  int drawnBars() const { return _bars; }
  int drawnLabels() const { return _labels; }

 private:
  struct Shape {
    const engine::Renderer* renderer;  // or
    const engine::Collider* collider;
    float height;
    int order;
  };
  void Collect();
  void Fit(const Frame& frame);
  void DrawShape(Frame& frame, const Shape& shape);
  void DrawGraphic(Frame& frame, const engine::Graphic& graphic);

  FieldViewOptions _options;
  FieldMapping _mapping;
  std::unique_ptr<FieldFonts> _fonts;
  ShapeCache _pictures;
  // Reused from frame to frame.
  std::vector<Shape> _drawables;
  std::vector<const engine::Graphic*> _graphics;
  int _shapes = 0;
  int _bars = 0;
  int _labels = 0;
};

}  // namespace render
