// Each pair of shapes overlaps exactly when the shapes do: a small gap is no overlap even
// inside Bullet's collision margin, a small overlap or full containment is one.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::Vector3;

enum class Shape { Box, Sphere, Capsule };

// Unit box, sphere of radius 0.5, upright capsule of radius 0.5 and height 2.
engine::Collider* Add(GameObject* object, Shape shape) {
  switch (shape) {
    case Shape::Box: return object->AddComponent<engine::BoxCollider>();
    case Shape::Sphere: return object->AddComponent<engine::SphereCollider>();
    case Shape::Capsule: return object->AddComponent<engine::CapsuleCollider>();
  }
  return nullptr;
}

using ShapePairTest = enginetest::EngineTest;

TEST_F(ShapePairTest, OverlapMatchesTheGeometry) {
  struct Case {
    const char* name;
    Shape trigger;
    Shape other;
    Vector3 offset;  // of the other from the trigger
    Vector3 euler;   // of the other
    bool overlaps;
  };
  const Case cases[] = {
      {"box-box gap", Shape::Box, Shape::Box, {1.02f, 0, 0}, {}, false},
      {"box-box touch", Shape::Box, Shape::Box, {0.98f, 0, 0}, {}, true},
      {"box-box inside", Shape::Box, Shape::Box, {0.1f, 0, 0}, {}, true},
      {"box-box turned corner", Shape::Box, Shape::Box, {1.2f, 0, 0}, {0, 45, 0}, true},  // 0.707 reach
      {"box-box turned apart", Shape::Box, Shape::Box, {1.25f, 0, 0}, {0, 45, 0}, false},
      {"sphere-sphere gap", Shape::Sphere, Shape::Sphere, {1.02f, 0, 0}, {}, false},
      {"sphere-sphere touch", Shape::Sphere, Shape::Sphere, {0.98f, 0, 0}, {}, true},
      {"sphere-sphere same", Shape::Sphere, Shape::Sphere, {}, {}, true},
      {"sphere-box gap on the corner", Shape::Sphere, Shape::Box, {0.9f, 0.9f, 0}, {}, false},  // 0.566 away
      {"sphere-box face", Shape::Sphere, Shape::Box, {0.98f, 0, 0}, {}, true},
      {"sphere-box inside", Shape::Box, Shape::Sphere, {0.05f, 0, 0}, {}, true},
      {"capsule-sphere above", Shape::Capsule, Shape::Sphere, {0, 1.52f, 0}, {}, false},  // top at 1
      {"capsule-sphere cap", Shape::Capsule, Shape::Sphere, {0, 1.48f, 0}, {}, true},
      {"capsule-box side", Shape::Capsule, Shape::Box, {1.02f, 0, 0}, {}, false},
      {"capsule-box side touch", Shape::Capsule, Shape::Box, {0.98f, 0.4f, 0}, {}, true},
      {"capsule-box lying above", Shape::Box, Shape::Capsule, {0, 1.02f, 0}, {0, 0, 90}, false},
      {"capsule-box lying on", Shape::Box, Shape::Capsule, {0, 0.98f, 0}, {0, 0, 90}, true},
      {"capsule-box by the edge", Shape::Box, Shape::Capsule, {0.85f, 0, 0.85f}, {}, true},  // 0.495 away
      {"capsule-box off the edge", Shape::Box, Shape::Capsule, {0.9f, 0, 0.9f}, {}, false},  // 0.566 away
      {"capsule-box through", Shape::Box, Shape::Capsule, {0, 0, 0}, {90, 0, 0}, true},
      {"capsule-capsule lying", Shape::Capsule, Shape::Capsule, {1.2f, 1.1f, 0}, {0, 0, 90}, true},
      {"capsule-capsule lying apart", Shape::Capsule, Shape::Capsule, {1.2f, 2.02f, 0}, {0, 0, 90}, false},
  };
  for (const Case& c : cases) {
    GameObject* a = GameObject::Create("trigger");
    Add(a, c.trigger)->isTrigger(true);
    GameObject* b = GameObject::Create("other");
    b->transform()->position(c.offset);
    b->transform()->localEulerAngles(c.euler);
    Add(b, c.other);
    runtime().Step(0.02f);
    EXPECT_EQ(runtime().physics().overlapCount(), c.overlaps ? 1u : 0u) << c.name;
    a->SetActive(false);
    b->SetActive(false);
    runtime().Step(0.02f);
  }
}

}  // namespace
