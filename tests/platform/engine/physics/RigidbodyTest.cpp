// Kinematic moves and torque-driven turns, applied at the physics step.
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Quaternion.h"
#include "platform/engine/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Vector3;

int g_enters = 0;
struct Counter : engine::MonoBehaviour {
  void OnTriggerEnter(engine::Collider*) override { ++g_enters; }
};

using RigidbodyTest = enginetest::EngineTest;

TEST_F(RigidbodyTest, MovePositionLandsAtTheNextStepAndIsSeenByTriggers) {
  g_enters = 0;
  GameObject* zone = GameObject::Create("zone");
  zone->transform()->position({10, 0, 0});
  zone->AddComponent<engine::BoxCollider>()->isTrigger(true);
  zone->AddComponent<Counter>();
  GameObject* mover = GameObject::Create("mover");
  mover->AddComponent<engine::BoxCollider>();
  auto* body = mover->AddComponent<engine::Rigidbody>();
  body->isKinematic(true);

  body->MovePosition({10, 0, 0});
  EXPECT_EQ(mover->transform()->position(), Vector3{});
  runtime().Step(0.01f);  // no fixed step due yet
  EXPECT_EQ(mover->transform()->position(), Vector3{});
  runtime().Step(0.01f);
  EXPECT_EQ(mover->transform()->position(), (Vector3{10, 0, 0}));
  EXPECT_EQ(g_enters, 1);
  EXPECT_EQ(body->velocity(), Vector3{});
}

TEST_F(RigidbodyTest, TorqueSpinsAFreeBodyAndAKinematicOneIgnoresIt) {
  GameObject* ball = GameObject::Create("ball");
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->angularDrag(0);
  // 0.02 s of torque 50 on unit inertia: 1 rad/s about Y.
  body->AddTorque({0, 50, 0});
  EXPECT_NEAR(body->angularVelocity().y, 1, 1e-5f);
  runtime().RunFor(1.0f, 0.02f);
  EXPECT_NEAR(ball->transform()->localEulerAngles().y, 57.2958f, 0.05f);

  body->isKinematic(true);
  body->AddTorque({0, 50, 0});
  runtime().Step(0.02f);
  EXPECT_EQ(body->angularVelocity(), Vector3{});
}

TEST(QuaternionTest, EulerRoundTripsAndMatchesTransform) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {89, 10, 0}};
  for (const Vector3& e : cases) {
    const engine::Quaternion q = engine::Quaternion::Euler(e);
    const engine::Quaternion back = engine::Quaternion::Euler(q.eulerAngles());
    const Vector3 v{0.3f, -1.2f, 2.0f};
    const Vector3 a = q * v;
    const Vector3 b = back * v;
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
  // Yaw 90 turns forward to +X, pitch 90 turns it down, as Transform does.
  const Vector3 right = engine::Quaternion::Euler({0, 90, 0}) * Vector3{0, 0, 1};
  EXPECT_NEAR(right.x, 1, 1e-6f);
  const Vector3 down = engine::Quaternion::Euler({90, 0, 0}) * Vector3{0, 0, 1};
  EXPECT_NEAR(down.y, -1, 1e-6f);
  const Vector3 look = engine::Quaternion::LookRotation({1, -1, 0}) * Vector3{0, 0, 1};
  EXPECT_NEAR(look.x, 0.70710678f, 1e-5f);
  EXPECT_NEAR(look.y, -0.70710678f, 1e-5f);
}

}  // namespace
