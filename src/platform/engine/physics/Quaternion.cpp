/*
 * Builds, combines and applies rotations, and converts them to and from Euler degrees. Euler
 * composes three AngleAxis turns, LookRotation and Of build on Euler, and eulerAngles goes back by
 * way of rotation matrix entries. In a product the right-hand factor acts first, and the order of
 * factors throughout depends on that.
 */
#include "platform/engine/physics/Quaternion.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

float WrapDegrees(float degrees) {
  // fmod keeps the sign of its input: -450 gives -90, which the next line lifts to 270.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // -0.00001 wraps to 360 in float; keep the range half-open.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, base::Vector3 axis) {
  const float length = axis.Length();
  if (length == 0) return identity();
  const float half = degrees * kDegToRad * 0.5f;
  // Dividing by the length here normalises the axis, so callers may pass any non-zero vector: 90
  // degrees about (0, 2, 0) gives y = 0.7071 / 2 * 2 = 0.7071.
  const float s = std::sin(half) / length;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(base::Vector3 degrees) {
  const Quaternion qx = AngleAxis(degrees.x, {1, 0, 0});
  const Quaternion qy = AngleAxis(degrees.y, {0, 1, 0});
  const Quaternion qz = AngleAxis(degrees.z, {0, 0, 1});
  return qy * qx * qz;
}

Quaternion Quaternion::LookRotation(base::Vector3 forward) {
  const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  if (flat == 0 && forward.y == 0) return identity();
  // A positive turn about X tips +Z downwards, hence the minus: forward (0, 1, 0) gives a pitch of
  // -90 and a yaw of 0.
  const float pitch = std::atan2(-forward.y, flat) * kRadToDeg;
  const float yaw = std::atan2(forward.x, forward.z) * kRadToDeg;
  return Euler({pitch, yaw, 0});
}

Quaternion Quaternion::Of(const Transform& transform) {
  Quaternion q = Euler(transform.localEulerAngles());
  // Each ancestor goes on the left, so it turns the result of everything below it.
  for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) q = Euler(t->localEulerAngles()) * q;
  return q;
}

Quaternion Quaternion::Normalized() const {
  const float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n == 0) return identity();
  return {x / n, y / n, z / n, w / n};
}

base::Vector3 Quaternion::eulerAngles() const {
  // Rows of the rotation matrix Ry * Rx * Rz.
  const float m02 = 2 * (x * z + w * y);
  const float m12 = 2 * (y * z - w * x);
  const float m22 = 1 - 2 * (x * x + y * y);
  const float m10 = 2 * (x * y + w * z);
  const float m11 = 1 - 2 * (x * x + z * z);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  const float sinX = std::fmax(-1.0f, std::fmin(1.0f, -m12));
  const float ex = std::asin(sinX);
  float ey = 0;
  float ez = 0;
  // Beyond about 89.7 degrees of pitch the entries used here all shrink towards zero with cos(ex),
  // and their ratios stop being reliable.
  if (std::fabs(sinX) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: the roll folds into the yaw.
    const float m00 = 1 - 2 * (y * y + z * z);
    const float m20 = 2 * (x * z - w * y);
    ey = std::atan2(-m20, m00);
  }
  return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Holds for unit quaternions only; another length would distort the vector as well as turn it.
base::Vector3 operator*(Quaternion q, base::Vector3 v) {
  // v + 2w(u x v) + 2u x (u x v), u the vector part.
  const base::Vector3 u{q.x, q.y, q.z};
  auto cross = [](base::Vector3 a, base::Vector3 b) {
    return base::Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  const base::Vector3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

}  // namespace engine
