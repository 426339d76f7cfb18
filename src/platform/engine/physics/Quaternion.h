// A rotation as a unit quaternion, in the engine's Euler convention (degrees, applied Z, X, Y,
// the same as Transform). World rotations of transforms, camera and agent headings use it.
#pragma once

#include "platform/base/Vector3.h"

namespace engine {

class Transform;

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // Rotation by Euler degrees applied Z, then X, then Y.
  static Quaternion Euler(base::Vector3 degrees);
  // Rotation turning +Z to `forward` with no roll; identity for a zero vector.
  static Quaternion LookRotation(base::Vector3 forward);
  static Quaternion AngleAxis(float degrees, base::Vector3 axis);
  // World rotation of a transform through its parent chain.
  static Quaternion Of(const Transform& transform);

  // Euler degrees (each in [0, 360)) that Euler() turns back into this rotation.
  base::Vector3 eulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  friend Quaternion operator*(Quaternion a, Quaternion b);
  // Rotates a vector.
  friend base::Vector3 operator*(Quaternion q, base::Vector3 v);
};

}  // namespace engine
