/*
 * Turns a start point and waypoints into a curve that is read by travelled distance. Build stores
 * the points, walks each segment in small pieces and records the running length at every piece's
 * end. At searches that table for the piece holding the wanted distance, and Point evaluates the
 * position there. The table fits only the points, type and subdivision count of the same Build.
 */
#include "platform/tweening/detail/PathCurve.h"

#include <algorithm>

namespace tweening::detail {

void PathCurve::Build(Vector3 start, std::span<const Vector3> waypoints, bool relative, PathType type,
                      int subdivisions) {
  _points.clear();
  _points.push_back(start);
  // Relative waypoints are offsets from the start, not from one another: start x 1 with 2 and 5
  // gives 3 and 6.
  for (const Vector3& w : waypoints) _points.push_back(relative ? start + w : w);
  _type = type;
  // Straight segments are measured exactly with one piece.
  _subdivisions = type == PathType::Linear ? 1 : std::max(1, subdivisions);

  _lengths.clear();
  _lengths.push_back(0.0f);
  float length = 0.0f;
  for (size_t s = 0; s + 1 < _points.size(); ++s) {
    Vector3 previous = _points[s];
    for (int k = 1; k <= _subdivisions; ++k) {
      const Vector3 p = Point(s, static_cast<float>(k) / static_cast<float>(_subdivisions));
      length += (p - previous).Length();
      _lengths.push_back(length);
      previous = p;
    }
  }
}

Vector3 PathCurve::At(float ratio) const {
  if (_points.empty()) return {};
  if (_points.size() == 1 || ratio >= 1.0f) return _points.back();
  if (ratio <= 0.0f) return _points.front();
  const float total = _lengths.back();
  if (total <= 0.0f) return _points.back();

  const float distance = ratio * total;
  // For a linear path through x 0, 10 and 30 the table is 0, 10, 30. Ratio 0.5 gives distance 15,
  // so j is 1, frac is 5 / 20 = 0.25 and the result is x 15.
  const auto upper = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
  const size_t last = _lengths.size() - 2;
  // Rounding can bring distance up to the total, where the search returns end; the cap keeps j + 1
  // inside the table.
  const size_t j = std::min(static_cast<size_t>(upper - _lengths.begin()) - 1, last);
  const float span = _lengths[j + 1] - _lengths[j];
  const float frac = span > 0.0f ? (distance - _lengths[j]) / span : 0.0f;
  const size_t sub = static_cast<size_t>(_subdivisions);
  const float u = (static_cast<float>(j % sub) + frac) / static_cast<float>(sub);
  return Point(j / sub, u);
}

void PathCurve::Clear() {
  _points.clear();
  _lengths.clear();
}

Vector3 PathCurve::Point(size_t segment, float u) const {
  const Vector3 p1 = _points[segment];
  const Vector3 p2 = _points[segment + 1];
  // Exact at the ends so the path passes through every waypoint.
  if (u <= 0.0f) return p1;
  if (u >= 1.0f) return p2;
  if (_type == PathType::Linear) return p1 + (p2 - p1) * u;

  // Missing outer neighbours are mirrored so the curve leaves and arrives along its chords.
  const Vector3 p0 = segment > 0 ? _points[segment - 1] : p1 * 2.0f - p2;
  const Vector3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 * 2.0f - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  // Uniform Catmull-Rom: p0 and p3 only shape the bend between p1 and p2.
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

}  // namespace tweening::detail
