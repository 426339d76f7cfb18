// A screen rectangle in pixels, origin bottom-left, y up (the input's coordinates).
#pragma once

#include "platform/base/Vector2.h"

namespace engine {

using base::Vector2;

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  // Left and bottom edges inside, right and top outside, so touching rects share no point.
  bool Contains(Vector2 p) const { return !empty() && p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
