// Cubic curves in 2D and 3D, and paths through waypoints.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/tweening/Ease.h"
#include "ui/EngineMath.h"
#include "ui/TWActions.h"
#include "ui/tw.h"

namespace Master {
namespace {

using base::Vector3;

double Bezier(double t, double p0, double p1, double p2, double p3) {
  const double u = 1.0 - t;
  return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

// A ratio from 0 to 1 with the action's delay and ease, and no loops.
tweening::Tween Ratio(const TWAction& action, std::function<void(float)> place, const void* target) {
  auto tween = tw::Manager().ToFloat([] { return 0.0f; }, std::move(place), 1.0f, action._duration);
  tween.SetTarget(const_cast<void*>(target))
      .SetDelay(action._delay)
      .SetEase(static_cast<tweening::Ease>(std::clamp(action._ease, 0, tweening::kEaseCount - 1)));
  return tween;
}

}  // namespace

TWBezierFromTo::TWBezierFromTo(float duration, float fromX, float fromY, float toX, float toY, float length1,
                               float height1, float length2, float height2, int dir) {
  _duration = duration;
  const double sx = fromX, sy = fromY, ex = toX, ey = toY;
  const double dx = ex - sx, dy = ey - sy;
  const double nx = dir >= 0 ? -dy : dy;
  const double ny = dir >= 0 ? dx : -dx;
  _p[0][0] = sx;
  _p[0][1] = sy;
  _p[1][0] = sx + dx * length1 + nx * height1;
  _p[1][1] = sy + dy * length1 + ny * height1;
  _p[2][0] = sx + dx * length2 + nx * height2;
  _p[2][1] = sy + dy * length2 + ny * height2;
  _p[3][0] = ex;
  _p[3][1] = ey;
}

tweening::Tween TWBezierFromTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  const auto p = _p;
  return Ratio(
      *this,
      [ref, p](float ratio) {
        auto object = ref.lock();
        if (!object) return;
        const double t = ratio;
        object->SetXY(static_cast<float>(Bezier(t, p[0][0], p[1][0], p[2][0], p[3][0])),
                      static_cast<float>(Bezier(t, p[0][1], p[1][1], p[2][1], p[3][1])));
      },
      target);
}

tweening::Tween TWBezierFromTo::ApplyTween(engine::Transform* /*target*/) { return {}; }

TWBezierFromToXZY::TWBezierFromToXZY(float duration, Vector3 from, Vector3 to, float length1, float height1,
                                     float length2, float height2, int dir) {
  _duration = duration;
  const Vector3 d = to - from;
  const double m = d.Length();
  Vector3 u = d;
  Vector3 v{};
  OrthoNormalize(u, v);
  const double s = dir <= 0 ? 1.0 : -1.0;
  const double c1[3] = {u.x * m * length1 + v.x * s * m * height1, u.y * m * length1 + v.y * s * m * height1,
                        u.z * m * length1 + v.z * s * m * height1};
  const double c2[3] = {u.x * m * length2 + v.x * s * m * height2, u.y * m * length2 + v.y * s * m * height2,
                        u.z * m * length2 + v.z * s * m * height2};
  const double start[3] = {from.x, from.y, from.z};
  const double end[3] = {to.x, to.y, to.z};
  for (int i = 0; i < 3; ++i) {
    _p[0][i] = start[i];
    _p[1][i] = start[i] + c1[i];
    _p[2][i] = start[i] + c2[i];
    _p[3][i] = end[i];
  }
}

tweening::Tween TWBezierFromToXZY::ApplyTween(uitk::GObject* /*target*/) { return {}; }

tweening::Tween TWBezierFromToXZY::ApplyTween(engine::Transform* target) {
  TransformRef ref(target);
  const auto p = _p;
  return Ratio(
      *this,
      [ref, p](float ratio) {
        auto* transform = ref.get();
        if (!transform) return;
        const double t = ratio;
        transform->localPosition({static_cast<float>(Bezier(t, p[0][0], p[1][0], p[2][0], p[3][0])),
                                  static_cast<float>(Bezier(t, p[0][1], p[1][1], p[2][1], p[3][1])),
                                  static_cast<float>(Bezier(t, p[0][2], p[1][2], p[2][2], p[3][2]))});
      },
      target);
}

TWPath::TWPath(float duration, std::vector<Vector3> path, tweening::PathType pathType, tweening::PathMode pathMode,
               int resolution, std::optional<base::Color> gizmoColor)
    : _path(std::move(path)),
      _pathType(pathType),
      _pathMode(pathMode),
      _resolution(resolution < 2 ? 1 : resolution),
      _gizmoColor(gizmoColor) {
  _duration = duration;
}

tweening::PathOptions TWPath::Options() const {
  tweening::PathOptions options;
  options.type = _pathType;
  options.mode = _pathMode;
  options.subdivisions = _resolution;
  options.gizmoColor = _gizmoColor;
  return options;
}

tweening::Tween TWPath::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  auto tween = tw::Manager().Path(
      [ref] {
        auto object = ref.lock();
        return object ? Vector3{object->x(), object->y(), object->z()} : Vector3{};
      },
      [ref](Vector3 v) {
        if (auto object = ref.lock()) {
          object->SetXY(v.x, v.y);
          object->z(v.z);
        }
      },
      _path, _duration, Options());
  return Configure(tween, target);
}

tweening::Tween TWPath::ApplyTween(engine::Transform* target) {
  TransformRef ref(target);
  auto tween = tw::Manager().Path(
      [ref] {
        auto* transform = ref.get();
        return transform ? transform->position() : Vector3{};
      },
      [ref](Vector3 v) {
        if (auto* transform = ref.get()) transform->position(v);
      },
      _path, _duration, Options());
  return Configure(tween, target);
}

}  // namespace Master
