// A 3D float vector: positions, scales, Euler angles in degrees, 3D tween values.
#pragma once

#include <cmath>

namespace base {

// Plain aggregate value whose operators work per component and return new values, except += and
// -=, which change the left side. Equality is exact, without a tolerance.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }

  // Euclidean length: {2, 3, 6} gives sqrt(4 + 9 + 36) = 7.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  // Forwards to the vector-first form, so the scaling rule is written once.
  friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
};

}  // namespace base
