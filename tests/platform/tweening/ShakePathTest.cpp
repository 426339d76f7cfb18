/*
 * Checks shake and path tweens by stepping a TweenManager by hand and looking at what the tweens
 * write. A tween takes a getter for its start and a setter for its results; a Probe, or a plain
 * list of written points, plays the animated object. Time passes only through Update, so each test
 * picks its own step and no real clock is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Probe.h"

namespace tweening {
namespace {

using test::Probe;

TEST(ShakeTween, StaysWithinStrengthAndEndsAtTheStart) {
  struct Case {
    ShakeOptions options;
    const char* name;
  };
  ShakeOptions full;
  full.strength = {1.0f, 2.0f, 0.5f};
  // Copied once the strength is set, so both cases are held to the same bounds.
  ShakeOptions harmonicFlat = full;
  harmonicFlat.mode = ShakeRandomness::Harmonic;
  harmonicFlat.ignoreZ = true;
  harmonicFlat.fadeOut = false;
  harmonicFlat.randomness = 180.0f;
  const Case cases[] = {{full, "full"}, {harmonicFlat, "harmonic, ignore z"}};

  for (const Case& c : cases) {
    TweenManager manager(7);
    const Vector3 origin{10.0f, 20.0f, 30.0f};
    Probe<Vector3> p{origin};
    Tween t = manager.Shake(p.get(), p.set(), 1.0f, c.options);
    float largest = 0.0f;
    while (t.IsActive()) {
      manager.Update(1.0f / 60.0f);
      const Vector3 d = p.value - origin;
      // The slack covers rounding: d comes from subtracting floats as large as 30.
      EXPECT_LE(std::abs(d.x), c.options.strength.x + 1e-4f) << c.name;
      EXPECT_LE(std::abs(d.y), c.options.strength.y + 1e-4f) << c.name;
      EXPECT_LE(std::abs(d.z), c.options.strength.z + 1e-4f) << c.name;
      if (c.options.ignoreZ) {
        EXPECT_EQ(d.z, 0.0f) << c.name;
      }
      largest = std::max(largest, d.Length());
    }
    EXPECT_GT(largest, 0.1f) << c.name;  // it did shake
    // Exact even without fade-out: the last write has to put the start back, not just come near
    // it.
    EXPECT_EQ(p.value, origin) << c.name;
  }
}

// Smallest distance between the waypoint and any point the tween wrote.
float ClosestApproach(const std::vector<Vector3>& written, Vector3 waypoint) {
  // An empty list returns this huge value and so fails a nearness check.
  float best = std::numeric_limits<float>::max();
  for (const Vector3& v : written) best = std::min(best, (v - waypoint).Length());
  return best;
}

TEST(PathTween, PassesThroughEveryWaypointAndEndsOnTheLast) {
  const std::vector<Vector3> waypoints{{4.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 2.0f}};
  struct Case {
    PathType type;
    int subdivisions;
  };
  const Case cases[] = {{PathType::Linear, 10}, {PathType::CatmullRom, 10}, {PathType::CatmullRom, 0}};
  for (const Case& c : cases) {
    TweenManager manager;
    std::vector<Vector3> written;
    PathOptions options;
    options.type = c.type;
    options.subdivisions = c.subdivisions;
    Tween t =
        manager.Path([] { return Vector3{}; }, [&](Vector3 v) { written.push_back(v); }, waypoints, 2.0f, options);
    while (t.IsActive()) manager.Update(0.001f);
    // The straight path is about 11.5 long and takes 2 s, so a 1 ms step moves about 0.006, well
    // inside the 0.02 allowed.
    for (const Vector3& w : waypoints) {
      EXPECT_LT(ClosestApproach(written, w), 0.02f) << static_cast<int>(c.type) << "/" << c.subdivisions;
    }
    EXPECT_EQ(written.back(), waypoints.back());
  }
}

TEST(PathTween, LinearPathMovesAtEvenSpeed) {
  TweenManager manager;
  Probe<Vector3> p;
  const Vector3 waypoints[] = {{1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}};  // lengths 1 and 3
  manager.Path(p.get(), p.set(), waypoints, 4.0f);
  // Length 4 in 4 s is one unit a second. Equal time per waypoint would leave x at 0.5 here and y
  // at 0 after the next step.
  manager.Update(1.0f);
  EXPECT_EQ(p.value, waypoints[0]);
  manager.Update(1.0f);
  EXPECT_FLOAT_EQ(p.value.y, 1.0f);
}

TEST(PathTween, RelativeWaypointsAreOffsetsFromTheStart) {
  TweenManager manager;
  Probe<Vector3> p{{5.0f, 5.0f, 5.0f}};
  const Vector3 waypoints[] = {{1.0f, 0.0f, 0.0f}};
  PathOptions options;
  options.gizmoColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
  Tween t = manager.Path(p.get(), p.set(), waypoints, 1.0f, options).SetRelative(true);
  EXPECT_EQ(t.PathGizmoColor(), options.gizmoColor);
  manager.Update(1.0f);
  EXPECT_EQ(p.value, (Vector3{6.0f, 5.0f, 5.0f}));
}

}  // namespace
}  // namespace tweening
