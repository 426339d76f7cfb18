/*
 * Keeps the shape, colours and line width of a drawn graphic and marks the object changed whenever
 * one is set. The public draw calls share one private setter that also resizes the object, and the
 * hit test narrows the box to the ellipse when that is the shape.
 */
#include "platform/uitk/GGraph.h"

namespace uitk {

GGraph::GGraph() = default;

void GGraph::Draw(GraphShape shape, float w, float h, float lineSize, Color lineColor, Color fillColor, float radius) {
  _shape = shape;
  _lineSize = lineSize;
  _lineColor = lineColor;
  _fillColor = fillColor;
  _cornerRadius = radius;
  SetSize(w, h);
  MarkChanged();
}

void GGraph::DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor) {
  Draw(GraphShape::Rect, w, h, lineSize, lineColor, fillColor, 0);
}

void GGraph::DrawRoundRect(float w, float h, float lineSize, Color lineColor, Color fillColor, float cornerRadius) {
  Draw(GraphShape::RoundRect, w, h, lineSize, lineColor, fillColor, cornerRadius);
}

void GGraph::DrawEllipse(float w, float h, float lineSize, Color lineColor, Color fillColor) {
  Draw(GraphShape::Ellipse, w, h, lineSize, lineColor, fillColor, 0);
}

// Size, colours and line width stay, so the object still takes hits in its whole box.
void GGraph::Clear() {
  _shape = GraphShape::Empty;
  MarkChanged();
}

void GGraph::color(Color value) {
  _fillColor = value;
  MarkChanged();
}

void GGraph::lineColor(Color value) {
  _lineColor = value;
  MarkChanged();
}

void GGraph::lineSize(float value) {
  _lineSize = value;
  MarkChanged();
}

bool GGraph::HitTestLocal(Vector2 local) const {
  if (!GObject::HitTestLocal(local)) return false;
  if (_shape != GraphShape::Ellipse || width() <= 0 || height() <= 0) return true;
  // Maps the box to a unit circle: at 100 by 50, point (100, 25) gives 1 + 0 and hits, while
  // corner (100, 50) gives 1 + 1 = 2 and misses.
  const float nx = (local.x - width() / 2) / (width() / 2);
  const float ny = (local.y - height() / 2) / (height() / 2);
  return nx * nx + ny * ny <= 1;
}

void GGraph::ConstructFromResource(const PackageItem* item) { GObject::ConstructFromResource(item); }

}  // namespace uitk
