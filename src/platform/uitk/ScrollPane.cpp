/*
 * Keeps a component's scroll position between 0 and the part of its content that does not fit the
 * view. Touch drags, ScrollToView and the setters all end in SetPos, which clamps and marks the
 * owner changed.
 */
#include "platform/uitk/ScrollPane.h"

#include <algorithm>

#include "platform/uitk/GComponent.h"
#include "platform/uitk/Stage.h"

namespace uitk {

float ScrollPane::contentWidth() const {
  const Rect b = _owner->ChildrenBounds();
  // Measured from the origin, so children at negative positions add no scroll range.
  return std::max(b.xMax(), 0.0f);
}

float ScrollPane::contentHeight() const {
  const Rect b = _owner->ChildrenBounds();
  return std::max(b.yMax(), 0.0f);
}

float ScrollPane::viewWidth() const { return _owner->width(); }
float ScrollPane::viewHeight() const { return _owner->height(); }

void ScrollPane::SetPos(float xv, float yv) {
  // Content 1000 wide in a view of 400 scrolls from 0 to 600; content that fits stays at 0.
  const float maxX = std::max(0.0f, contentWidth() - viewWidth());
  const float maxY = std::max(0.0f, contentHeight() - viewHeight());
  const Vector2 pos{std::clamp(xv, 0.0f, maxX), std::clamp(yv, 0.0f, maxY)};
  if (pos == _pos) return;
  _pos = pos;
  _owner->MarkChanged();
}

void ScrollPane::ScrollToView(const GObject* child) {
  if (child == nullptr || child->parent() != _owner) return;
  float xv = _pos.x, yv = _pos.y;
  if (child->y() < yv) yv = child->y();
  // A child at 500, 100 high, in a view of 400 at position 0 gives 600 - 400 = 200.
  if (child->y() + child->height() > yv + viewHeight()) yv = child->y() + child->height() - viewHeight();
  if (child->x() < xv) xv = child->x();
  if (child->x() + child->width() > xv + viewWidth()) xv = child->x() + child->width() - viewWidth();
  SetPos(xv, yv);
}

void ScrollPane::OnTouchBegin(Vector2 global) {
  _touching = true;
  _dragging = false;
  _lastTouch = global;
  _beginTouch = global;
}

void ScrollPane::OnTouchMove(Vector2 global) {
  if (!_touching) return;
  // Small jitters of a tap do not scroll (nor cancel its click).
  if (!_dragging) {
    Stage* stage = Stage::Current();
    const float sensitivity = stage != nullptr ? stage->config().clickDragSensitivity : 0;
    if ((global - _beginTouch).Length() <= sensitivity) return;
  }
  // Screen movement in the owner's units.
  const Vector2 a = _owner->GlobalToLocal(_lastTouch);
  const Vector2 b = _owner->GlobalToLocal(global);
  _lastTouch = global;
  const Vector2 d = b - a;
  if (d.x == 0 && d.y == 0) return;
  _dragging = true;
  SetPos(_pos.x - d.x, _pos.y - d.y);
}

void ScrollPane::OnTouchEnd() {
  _touching = false;
  _dragging = false;
}

}  // namespace uitk
