// Where physics, particles and navigation sit in a frame: FixedUpdate, then the physics
// step's trigger events, then particle hits, all inside the fixed step; the crowd moves
// agents after Start and before Update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshModifier.h"
#include "platform/engine/navigation/NavMeshSurface.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

using engine::GameObject;

std::vector<std::string>* g_order = nullptr;

struct Witness : engine::MonoBehaviour {
  engine::NavMeshAgent* agent = nullptr;
  void FixedUpdate() override { g_order->push_back("FixedUpdate"); }
  void OnTriggerEnter(engine::Collider*) override {
    g_order->push_back("OnTriggerEnter dt=" + std::to_string(engine::Time::deltaTime()));
  }
  void OnParticleCollision(GameObject*) override { g_order->push_back("OnParticleCollision"); }
  void Update() override {
    g_order->push_back(agent && agent->transform()->position().x > -5 ? "Update (agent moved)" : "Update");
  }
};

using FrameSlotTest = enginetest::EngineTest;

TEST_F(FrameSlotTest, PhysicsParticlesAndCrowdRunInTheirSlots) {
  std::vector<std::string> order;
  g_order = &order;
  GameObject* ground = GameObject::Create("ground");
  ground->transform()->position({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size({20, 1, 20});
  ground->AddComponent<engine::NavMeshModifier>();
  ASSERT_TRUE(GameObject::Create("surface")->AddComponent<engine::NavMeshSurface>()->BuildNavMesh());
  GameObject* walker = GameObject::Create("walker");
  walker->transform()->position({-5, 0, 5});
  auto* agent = walker->AddComponent<engine::NavMeshAgent>();
  agent->speed(100);
  agent->acceleration(10000);

  GameObject* watcher = GameObject::Create("watcher");
  watcher->transform()->position({0, 0.2f, 0});
  watcher->AddComponent<engine::BoxCollider>()->isTrigger(true);  // overlaps the ground
  auto* witness = watcher->AddComponent<Witness>();
  auto* spray = GameObject::Create("spray")->AddComponent<engine::ParticleSystem>();
  spray->transform()->position({0, 0.2f, -3});
  spray->main().startSpeed = 150;
  spray->main().playOnAwake = false;
  spray->shape().enabled = false;
  spray->collision().enabled = true;
  spray->collision().collidesWithTriggers = true;
  runtime().Step(0);  // Start
  agent->SetDestination({5, 0, 5});
  runtime().Step(0);  // the path is found
  witness->agent = agent;
  order.clear();

  spray->Emit(1);  // 3 units a step: reaches the watcher's box in the first step
  runtime().Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"FixedUpdate", "OnTriggerEnter dt=0.020000", "OnParticleCollision",
                                             "Update (agent moved)"}));
  g_order = nullptr;
}

}  // namespace
