// Ray casts from screen points through the camera: the right collider, misses, layer masks.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class RaycastTest : public enginetest::EngineTest {
 protected:
  RaycastTest() {
    engine::Screen::SetResolution(1000, 2000);
    GameObject* eye = GameObject::Create("camera");
    eye->tag("MainCamera");
    camera_ = eye->AddComponent<engine::Camera>();
    // Above the field, looking straight down.
    eye->transform()->position({0, 20, 0});
    eye->transform()->localEulerAngles({90, 0, 0});
  }
  GameObject* Box(const char* name, Vector3 at, int32_t layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform()->position(at);
    object->layer(layer);
    object->AddComponent<engine::BoxCollider>();
    return object;
  }
  // The pixel the camera shows a world point at.
  Vector3 Pixel(Vector3 world) { return camera_->WorldToScreenPoint(world); }

  engine::Camera* camera_ = nullptr;
};

TEST_F(RaycastTest, ScreenPointsPickTheColliderUnderThemOrNothing) {
  GameObject* left = Box("left", {-3, 0, 0});
  GameObject* right = Box("right", {3, 0, 4});
  ASSERT_EQ(engine::Camera::main(), camera_);

  struct Case {
    Vector3 pixel;
    GameObject* expected;
  };
  const Case cases[] = {
      {{500, 1000, 0}, nullptr},  // screen centre: straight down onto empty ground
      {Pixel({-3, 0, 0}), left}, {Pixel({-2.6f, 0.5f, 0.4f}), left},
      {Pixel({3, 0, 4}), right}, {Pixel({3, 0, 5.6f}), nullptr},  // past the box's edge
  };
  for (const Case& c : cases) {
    engine::RaycastHit hit;
    const engine::Ray ray = camera_->ScreenPointToRay(c.pixel);
    const bool found = engine::Physics::Raycast(ray, hit, 500);
    EXPECT_EQ(found, c.expected != nullptr) << c.pixel.x << "," << c.pixel.y;
    if (found && c.expected) {
      EXPECT_EQ(hit.collider()->gameObject(), c.expected);
      EXPECT_EQ(hit.transform(), c.expected->transform());
      EXPECT_NEAR(hit.point().y, 0.5f, 1e-3f);  // the box's top face
      const Vector3 along = ray.GetPoint(hit.distance()) - hit.point();
      EXPECT_LT(along.Length(), 1e-3f);
      EXPECT_NEAR(hit.normal().y, 1, 1e-3f);
    }
  }
}

TEST_F(RaycastTest, DistanceLayersTriggersAndMovedObjectsDecideWhatIsHit) {
  GameObject* low = Box("low", {0, 0, 0}, 0);
  GameObject* high = Box("high", {0, 3, 0}, 8);
  high->GetComponent<engine::BoxCollider>()->isTrigger(true);
  const engine::Ray ray = camera_->ScreenPointToRay({500, 1000, 0});
  engine::RaycastHit hit;

  ASSERT_TRUE(engine::Physics::Raycast(ray, hit, 500));
  EXPECT_EQ(hit.collider()->gameObject(), high);
  ASSERT_TRUE(engine::Physics::Raycast(ray, hit, 500, ~(1 << 8)));
  EXPECT_EQ(hit.collider()->gameObject(), low);
  ASSERT_TRUE(engine::Physics::Raycast(ray, hit, 500, -1, engine::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider()->gameObject(), low);
  EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 10));  // the trigger top is 16.2 away
  EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 500, 1 << 3));

  // Queries see transforms moved this frame, and disabled colliders are gone.
  high->transform()->position({10, 3, 0});
  low->GetComponent<engine::BoxCollider>()->enabled(false);
  EXPECT_FALSE(engine::Physics::Raycast(ray, hit, 500));
}

TEST_F(RaycastTest, PerspectiveAndOrthographicRaysRunThroughThePixel) {
  camera_->transform()->position({0, 0, -10});
  camera_->transform()->localEulerAngles({0, 0, 0});
  const engine::Ray centre = camera_->ScreenPointToRay({500, 1000, 0});
  EXPECT_NEAR(centre.direction.z, 1, 1e-5f);
  // The top edge is half the field of view above the axis.
  const engine::Ray top = camera_->ScreenPointToRay({500, 2000, 0});
  EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * 180 / 3.14159265f, 30, 1e-3f);
  const Vector3 back = camera_->WorldToScreenPoint(camera_->ScreenToWorldPoint({120, 340, 7}));
  EXPECT_NEAR(back.x, 120, 1e-2f);
  EXPECT_NEAR(back.y, 340, 1e-2f);
  EXPECT_NEAR(back.z, 7, 1e-4f);

  camera_->orthographic(true);
  camera_->orthographicSize(5);
  const engine::Ray corner = camera_->ScreenPointToRay({1000, 2000, 0});
  EXPECT_NEAR(corner.origin.x, 2.5f, 1e-4f);  // half height 5, aspect 0.5
  EXPECT_NEAR(corner.origin.y, 5, 1e-4f);
  EXPECT_NEAR(corner.direction.z, 1, 1e-6f);
}

TEST_F(RaycastTest, MainCameraPrefersTheTaggedOneAndSkipsDisabledOnes) {
  GameObject* other = GameObject::Create("other");
  engine::Camera* second = other->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), camera_);
  camera_->enabled(false);
  EXPECT_EQ(engine::Camera::main(), second);
  engine::Destroy(other);
  runtime().Step(0.02f);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
