// The scroll position of a component with overflow Scroll: dragging by touch moves it,
// clamped to the content's size.
#pragma once

#include "platform/uitk/Geometry.h"

namespace uitk {

class GComponent;

class ScrollPane {
 public:
  explicit ScrollPane(GComponent* owner) : _owner(owner) {}

  float posX() const { return _pos.x; }
  float posY() const { return _pos.y; }
  void posX(float value) { SetPos(value, _pos.y); }
  void posY(float value) { SetPos(_pos.x, value); }
  void SetPos(float xv, float yv);
  float contentWidth() const;
  float contentHeight() const;
  float viewWidth() const;
  float viewHeight() const;
  void ScrollTop() { SetPos(_pos.x, 0); }
  void ScrollBottom() { SetPos(_pos.x, contentHeight()); }
  // Scrolls so that the object (a child of the owner) is fully in view.
  void ScrollToView(const class GObject* child);
  bool isDragging() const { return _dragging; }

  // Touch handling of the owner (the dispatcher calls these).
  void OnTouchBegin(Vector2 global);
  void OnTouchMove(Vector2 global);
  void OnTouchEnd();

 private:
  GComponent* _owner;
  Vector2 _pos;
  Vector2 _lastTouch;
  Vector2 _beginTouch;
  bool _touching = false;
  bool _dragging = false;
};

}  // namespace uitk
