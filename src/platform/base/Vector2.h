// A 2D float vector: positions, sizes and 2D tween values.
#pragma once

#include <cmath>

namespace base {

// Plain aggregate value, so {x, y} initialises it and every operator works per component. Equality
// is exact, without a tolerance, so results of rounded arithmetic may compare unequal.
struct Vector2 {
  float x = 0;
  float y = 0;

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }

  // Euclidean length: {3, 4} gives sqrt(9 + 16) = 5. It is never negative.
  float Length() const { return std::sqrt(x * x + y * y); }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
  // Built on operator+, so both forms always agree.
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
};

}  // namespace base
