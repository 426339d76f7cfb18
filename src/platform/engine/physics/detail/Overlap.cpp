#include "platform/engine/physics/detail/Overlap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Segment {
  btVector3 p;
  btVector3 q;
};

Segment CoreSegment(const PlacedShape& s) {
  const btScalar half = std::max(s.size.height * 0.5f - s.size.radius, 0.0f);
  const btVector3 axis = s.basis.getColumn(s.size.direction) * half;
  return {s.centre - axis, s.centre + axis};
}

btVector3 ClosestOnSegment(const Segment& s, const btVector3& point) {
  const btVector3 d = s.q - s.p;
  const btScalar length2 = d.length2();
  if (length2 <= 0) return s.p;
  const btScalar t = std::clamp((point - s.p).dot(d) / length2, btScalar(0), btScalar(1));
  return s.p + d * t;
}

// Squared distance between two segments (closest points by clamped parameters).
btScalar SegmentDistance2(const Segment& s1, const Segment& s2) {
  const btVector3 d1 = s1.q - s1.p;
  const btVector3 d2 = s2.q - s2.p;
  const btVector3 r = s1.p - s2.p;
  const btScalar a = d1.length2();
  const btScalar e = d2.length2();
  const btScalar f = d2.dot(r);
  btScalar s = 0;
  btScalar t = 0;
  if (a <= 1e-12f && e <= 1e-12f) return r.length2();
  if (a <= 1e-12f) {
    t = std::clamp(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= 1e-12f) {
      s = std::clamp(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2);
      const btScalar denominator = a * e - b * b;
      s = denominator > 1e-12f ? std::clamp((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((s1.p + d1 * s) - (s2.p + d2 * t)).length2();
}

// Squared distance from a point to an oriented box.
btScalar BoxDistance2(const PlacedShape& box, const btVector3& point) {
  const btVector3 local = box.basis.transpose() * (point - box.centre);
  const base::Vector3& e = box.size.halfExtents;
  const btVector3 clamped(std::clamp(local.x(), -e.x, e.x), std::clamp(local.y(), -e.y, e.y),
                          std::clamp(local.z(), -e.z, e.z));
  return (local - clamped).length2();
}

// Segment to box: the distance along the segment is convex, so a ternary search finds its least.
btScalar SegmentBoxDistance2(const Segment& s, const PlacedShape& box) {
  btScalar lo = 0;
  btScalar hi = 1;
  const btVector3 d = s.q - s.p;
  for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
    const btScalar m1 = lo + (hi - lo) / 3;
    const btScalar m2 = hi - (hi - lo) / 3;
    if (BoxDistance2(box, s.p + d * m1) <= BoxDistance2(box, s.p + d * m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  return BoxDistance2(box, s.p + d * ((lo + hi) * 0.5f));
}

// Capsule (core segment and radius) against box. Most pairs are settled by two cheap bounds,
// each with a margin wide enough that the search below would answer the same; only pairs near
// touching pay for the search.
bool CapsuleTouchesBox(const Segment& core, btScalar radius, const PlacedShape& box) {
  const base::Vector3& e = box.size.halfExtents;
  const btScalar boxReach = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
  const btVector3 nearCentre = ClosestOnSegment(core, box.centre);
  const btScalar scale = radius + boxReach + (core.q - core.p).length();
  const btScalar margin = 1e-3f * scale + 1e-4f;
  // Every point of the box lies within boxReach of its centre.
  if ((nearCentre - box.centre).length() - boxReach > radius + margin) return false;
  // A point of the segment well within reach of the box.
  const btScalar inner = std::max(radius - margin, btScalar(0));
  if (radius > margin && BoxDistance2(box, nearCentre) <= inner * inner) return true;
  const btScalar reach = radius;
  return SegmentBoxDistance2(core, box) <= reach * reach;
}

// Separating axes of two oriented boxes (faces of each, cross products of edges).
bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
  const btScalar ea[3] = {a.size.halfExtents.x, a.size.halfExtents.y, a.size.halfExtents.z};
  const btScalar eb[3] = {b.size.halfExtents.x, b.size.halfExtents.y, b.size.halfExtents.z};
  btScalar rot[3][3];
  btScalar absRot[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      rot[i][j] = a.basis.getColumn(i).dot(b.basis.getColumn(j));
      absRot[i][j] = std::fabs(rot[i][j]) + 1e-6f;
    }
  }
  const btVector3 worldT = b.centre - a.centre;
  const btScalar t[3] = {worldT.dot(a.basis.getColumn(0)), worldT.dot(a.basis.getColumn(1)),
                         worldT.dot(a.basis.getColumn(2))};
  for (int i = 0; i < 3; ++i) {
    const btScalar rb = eb[0] * absRot[i][0] + eb[1] * absRot[i][1] + eb[2] * absRot[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar ra = ea[0] * absRot[0][j] + ea[1] * absRot[1][j] + ea[2] * absRot[2][j];
    if (std::fabs(t[0] * rot[0][j] + t[1] * rot[1][j] + t[2] * rot[2][j]) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const btScalar ra = ea[i1] * absRot[i2][j] + ea[i2] * absRot[i1][j];
      const btScalar rb = eb[j1] * absRot[i][j2] + eb[j2] * absRot[i][j1];
      if (std::fabs(t[i2] * rot[i1][j] - t[i1] * rot[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

bool Overlaps(const PlacedShape& a, const PlacedShape& b) {
  const ColliderShape ka = a.size.shape;
  const ColliderShape kb = b.size.shape;
  if (kb < ka) return Overlaps(b, a);  // Box < Sphere < Capsule from here on
  auto within = [](btScalar distance2, btScalar reach) { return distance2 <= reach * reach; };
  if (ka == ColliderShape::Box) {
    if (kb == ColliderShape::Box) return BoxesOverlap(a, b);
    if (kb == ColliderShape::Sphere) return within(BoxDistance2(a, b.centre), b.size.radius);
    return CapsuleTouchesBox(CoreSegment(b), b.size.radius, a);
  }
  if (ka == ColliderShape::Sphere) {
    if (kb == ColliderShape::Sphere) return within((a.centre - b.centre).length2(), a.size.radius + b.size.radius);
    return within((ClosestOnSegment(CoreSegment(b), a.centre) - a.centre).length2(), a.size.radius + b.size.radius);
  }
  return within(SegmentDistance2(CoreSegment(a), CoreSegment(b)), a.size.radius + b.size.radius);
}

}  // namespace engine
