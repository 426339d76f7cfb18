// Capsule against rotated box, checked against a brute-force distance: the quick bounds that
// settle most of these pairs must never disagree with the geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Least distance from the segment to the box of half extents `half` around the transform's
// origin, by dense sampling.
float SegmentToBox(Vector3 p, Vector3 q, const engine::Transform& box, Vector3 half) {
  float best = 1e30f;
  for (int i = 0; i <= 2000; ++i) {
    const float t = static_cast<float>(i) / 2000;
    const Vector3 local = box.InverseTransformPoint(p + (q - p) * t);
    const Vector3 clamped{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                          std::clamp(local.z, -half.z, half.z)};
    best = std::min(best, (local - clamped).Length());
  }
  return best;
}

using CapsuleBoxOverlapTest = enginetest::EngineTest;

TEST_F(CapsuleBoxOverlapTest, AgreesWithTheGeometryNearAndFar) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> extent(0.1f, 3.0f);
  std::uniform_real_distribution<float> place(-4.0f, 4.0f);
  std::uniform_real_distribution<float> angle(0.0f, 360.0f);
  int touching = 0;
  int apart = 0;
  for (int n = 0; n < 600; ++n) {
    GameObject* boxObject = GameObject::Create("box");
    const Vector3 size{extent(rng), extent(rng), extent(rng)};
    boxObject->transform()->localEulerAngles({angle(rng), angle(rng), angle(rng)});
    auto* box = boxObject->AddComponent<engine::BoxCollider>();
    box->size(size);
    box->isTrigger(true);
    GameObject* capsuleObject = GameObject::Create("capsule");
    capsuleObject->transform()->position({place(rng), place(rng) * 0.5f, place(rng)});
    capsuleObject->transform()->localEulerAngles({angle(rng), angle(rng), angle(rng)});
    auto* capsule = capsuleObject->AddComponent<engine::CapsuleCollider>();
    const float radius = extent(rng) * 0.4f;
    const float height = radius * 2 + extent(rng) * 2;
    capsule->radius(radius);
    capsule->height(height);
    runtime().Step(0.02f);

    const engine::Transform& t = *capsuleObject->transform();
    const float core = height * 0.5f - radius;
    const float gap = SegmentToBox(t.TransformPoint({0, -core, 0}), t.TransformPoint({0, core, 0}),
                                   *boxObject->transform(), size * 0.5f) -
                      radius;
    if (std::fabs(gap) > 0.01f) {  // closer than that is too close to call by sampling
      const bool expected = gap < 0;
      (expected ? touching : apart)++;
      EXPECT_EQ(runtime().physics().overlapCount(), expected ? 1u : 0u) << "case " << n << " gap " << gap;
    }
    boxObject->SetActive(false);
    capsuleObject->SetActive(false);
    runtime().Step(0.02f);
  }
  EXPECT_GT(touching, 60);
  EXPECT_GT(apart, 60);
}

}  // namespace
