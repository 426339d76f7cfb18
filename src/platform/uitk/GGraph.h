// A drawn shape: rectangle, rounded rectangle or ellipse with fill and line.
#pragma once

#include "platform/base/Color.h"
#include "platform/uitk/GObject.h"

namespace uitk {

using base::Color;

class GGraph : public GObject {
 public:
  GGraph();
  ObjectType type() const override { return ObjectType::Graph; }

  void DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor);
  void DrawRoundRect(float w, float h, float lineSize, Color lineColor, Color fillColor, float cornerRadius);
  void DrawEllipse(float w, float h, float lineSize, Color lineColor, Color fillColor);
  // Resets the shape alone; the size and colours survive until the next draw call.
  void Clear();

  GraphShape shape() const { return _shape; }
  // The fill colour.
  Color color() const { return _fillColor; }
  // Sets the same field that fillColor() reads.
  void color(Color value);
  Color fillColor() const { return _fillColor; }
  Color lineColor() const { return _lineColor; }
  void lineColor(Color value);
  float lineSize() const { return _lineSize; }
  void lineSize(float value);
  float cornerRadius() const { return _cornerRadius; }

  // An ellipse is hit inside its outline; other shapes, Empty included, accept the whole box.
  bool HitTestLocal(Vector2 local) const override;
  void ConstructFromResource(const PackageItem* item) override;

 private:
  // The common path of the three public draw calls, which differ in the shape and in the radius
  // they pass.
  void Draw(GraphShape shape, float w, float h, float lineSize, Color lineColor, Color fillColor, float radius);

  GraphShape _shape = GraphShape::Empty;
  Color _fillColor{1, 1, 1, 1};
  Color _lineColor{0, 0, 0, 1};
  float _lineSize = 0;
  // DrawRect and DrawEllipse put it back to 0. It has no public setter, so changing it takes
  // another DrawRoundRect call.
  float _cornerRadius = 0;
  friend class ComponentBuilder;
};

}  // namespace uitk
