// Rectangles and 2D affine transforms of the toolkit: local, parent and global (screen) space.
#pragma once

#include <cmath>

#include "platform/base/Vector2.h"

namespace uitk {

using base::Vector2;

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps a point p to (a*p.x + c*p.y + tx, b*p.x + d*p.y + ty).
struct Matrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This after `inner`: (this * inner)(p) == this(inner(p)).
  Matrix2D operator*(const Matrix2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Matrix2D Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  friend constexpr bool operator==(const Matrix2D&, const Matrix2D&) = default;
};

}  // namespace uitk
