// Agents on a mesh built from a ground box with a wall across it: reaching a goal around
// the wall, stopping and resuming, stopping distance, warps and hand moves, enable/disable.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshModifier.h"
#include "platform/engine/navigation/NavMeshSurface.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

using engine::GameObject;
using engine::NavMeshAgent;
using engine::Vector3;

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavMeshAgentTest : public enginetest::EngineTest {
 protected:
  NavMeshAgentTest() {
    // 40 x 40 ground with its top at y = 0; a wall 2 thick and 20 long across the middle.
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size({40, 1, 40});
    ground->AddComponent<engine::NavMeshModifier>();
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->position({0, 1, 0});
    wall->transform()->localScale({2, 2, 20});
    wall->AddComponent<engine::NavMeshModifier>(engine::NavMeshModifier::NotWalkable);
    surface_ = GameObject::Create("surface")->AddComponent<engine::NavMeshSurface>();
  }
  NavMeshAgent* Agent(Vector3 at) {
    GameObject* walker = GameObject::Create("walker");
    walker->transform()->position(at);
    return walker->AddComponent<NavMeshAgent>();
  }
  // Steps frames of 1/60 s until `done` or the time runs out; checks the wall each frame.
  template <class Done>
  bool RunUntil(NavMeshAgent* agent, float seconds, Done done) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      runtime().Step(1.0f / 60);
      const Vector3 p = agent->transform()->position();
      if (std::fabs(p.x) < 1.0f && std::fabs(p.z) < 10.0f) {
        ADD_FAILURE() << "walked through the wall at " << p.x << "," << p.z;
        return false;
      }
      if (done()) return true;
    }
    return false;
  }

  engine::NavMeshSurface* surface_;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallToTheGoal) {
  ASSERT_TRUE(surface_->BuildNavMesh());
  NavMeshAgent* agent = Agent({-10, 0, 0});
  ASSERT_TRUE(agent->isOnNavMesh());
  const Vector3 goal{10, 0, 0};
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_TRUE(agent->pathPending());
  runtime().Step(1.0f / 60);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  // Around the wall's end, not through it: more than the straight 20.
  EXPECT_GT(agent->remainingDistance(), 25);

  float widest = 0;
  EXPECT_TRUE(RunUntil(agent, 30, [&] {
    widest = std::max(widest, std::fabs(agent->transform()->position().z));
    return agent->remainingDistance() < 0.05f;
  }));
  EXPECT_GT(widest, 10);
  EXPECT_LT(FlatDistance(agent->transform()->position(), goal), 0.1f);
  EXPECT_NEAR(agent->transform()->position().y, 0, 0.2f);
}

TEST_F(NavMeshAgentTest, IsStoppedHaltsAlongThePathAndResumes) {
  ASSERT_TRUE(surface_->BuildNavMesh());
  NavMeshAgent* agent = Agent({-10, 0, 0});
  agent->SetDestination({10, 0, 0});
  runtime().RunFor(1, 1.0f / 60);
  agent->isStopped(true);
  runtime().RunFor(1, 1.0f / 60);  // brakes at its acceleration, then stands
  const Vector3 stood = agent->transform()->position();
  runtime().RunFor(2, 1.0f / 60);
  EXPECT_LT(FlatDistance(agent->transform()->position(), stood), 1e-3f);
  EXPECT_TRUE(agent->hasPath());

  agent->isStopped(false);
  EXPECT_TRUE(RunUntil(agent, 30, [&] { return agent->remainingDistance() < 0.05f; }));
}

TEST_F(NavMeshAgentTest, StoppingDistanceLeavesTheAgentShortOfTheGoal) {
  ASSERT_TRUE(surface_->BuildNavMesh());
  NavMeshAgent* agent = Agent({-10, 0, -15});
  agent->stoppingDistance(3);
  agent->SetDestination({10, 0, -15});  // clear of the wall: a straight walk
  runtime().RunFor(15, 1.0f / 60);
  const float left = FlatDistance(agent->transform()->position(), {10, 0, -15});
  EXPECT_GT(left, 1.5f);
  EXPECT_LE(left, 3.01f);
  EXPECT_LT(agent->velocity().Length(), 1e-3f);
}

TEST_F(NavMeshAgentTest, WarpAndHandMovesPutTheAgentOnTheMesh) {
  ASSERT_TRUE(surface_->BuildNavMesh());
  NavMeshAgent* agent = Agent({-10, 0, 0});
  agent->SetDestination({10, 0, 0});
  runtime().Step(1.0f / 60);

  ASSERT_TRUE(agent->Warp({12, 3, 5}));  // snapped down onto the ground
  EXPECT_FALSE(agent->hasPath());
  runtime().RunFor(1, 1.0f / 60);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {12, 0, 5}), 1e-3f);
  EXPECT_NEAR(agent->transform()->position().y, 0, 0.2f);
  EXPECT_FALSE(agent->Warp({100, 0, 100}));  // far off the mesh

  // A transform moved by hand takes the agent along; it walks on to its destination.
  agent->SetDestination({15, 0, 15});
  agent->transform()->position({-15, 0, 15});
  runtime().Step(1.0f / 60);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {-15, 0, 15}), 0.2f);
  runtime().RunFor(15, 1.0f / 60);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {15, 0, 15}), 0.1f);
}

TEST_F(NavMeshAgentTest, DisabledAgentsLeaveTheCrowdAndComeBackWhereTheyStand) {
  ASSERT_TRUE(surface_->BuildNavMesh());
  NavMeshAgent* agent = Agent({-10, 0, -15});
  agent->SetDestination({10, 0, -15});
  runtime().RunFor(1, 1.0f / 60);
  agent->enabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(runtime().navigation().agentsOnMesh(), 0u);
  const Vector3 left = agent->transform()->position();
  runtime().RunFor(1, 1.0f / 60);
  EXPECT_EQ(agent->transform()->position(), left);

  agent->enabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());  // a disabled agent drops its path
  engine::LogCapture log;
  agent->gameObject()->SetActive(false);
  EXPECT_FALSE(agent->SetDestination({0, 0, 15}));
  EXPECT_TRUE(log.Contains("SetDestination"));
}

TEST_F(NavMeshAgentTest, AgentsAddedBeforeTheBuildArePlacedByIt) {
  NavMeshAgent* early = Agent({5, 0, 5});
  EXPECT_FALSE(early->isOnNavMesh());
  ASSERT_TRUE(surface_->BuildNavMesh());
  EXPECT_TRUE(early->isOnNavMesh());
  engine::NavMeshHit hit;
  EXPECT_TRUE(engine::NavMesh::SamplePosition({3, 2, 3}, hit, 3));
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f));  // inside the wall
}

TEST_F(NavMeshAgentTest, AnAgentEnabledOffTheMeshIsPlacedOnceMovedOnto) {
  ASSERT_TRUE(surface_->BuildNavMesh());
  engine::LogCapture log;
  NavMeshAgent* agent = Agent({100, 0, 100});  // a clone still where its template stood
  EXPECT_FALSE(agent->isOnNavMesh());
  runtime().Step(1.0f / 60);
  runtime().Step(1.0f / 60);
  EXPECT_EQ(log.Count("not close enough"), 1u);  // said once, not every frame

  agent->transform()->position({-10, 0, -15});  // moved to its spawn point
  EXPECT_TRUE(agent->SetDestination({10, 0, -15}));
  runtime().RunFor(10, 1.0f / 60);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {10, 0, -15}), 0.1f);
}

TEST_F(NavMeshAgentTest, BuildWithoutGroundFailsAndSaysWhy) {
  for (auto* modifier : engine::Object::FindObjectsOfType<engine::NavMeshModifier>()) {
    modifier->area(engine::NavMeshModifier::NotWalkable);
  }
  engine::LogCapture log;
  EXPECT_FALSE(surface_->BuildNavMesh());
  EXPECT_TRUE(log.Contains("no walkable ground"));
  EXPECT_FALSE(runtime().navigation().hasNavMesh());
}

// Loading a scene again builds from the same boxes and reuses the last mesh; any change to the
// boxes must build anew, never hand back the mesh of the old layout.
TEST_F(NavMeshAgentTest, RebuildsFollowTheBoxesWhenTheLayoutChangesAndBack) {
  const Vector3 inWall{0, 0, 0};
  const Vector3 open{0, 0, 15};
  auto onMesh = [](Vector3 at) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(at, hit, 0.3f) && FlatDistance(hit.position, at) < 0.1f;
  };
  ASSERT_TRUE(surface_->BuildNavMesh());
  EXPECT_FALSE(onMesh(inWall));
  EXPECT_TRUE(onMesh(open));
  // The wall goes: its place becomes walkable.
  GameObject* wall = GameObject::Find("wall");
  ASSERT_NE(wall, nullptr);
  wall->SetActive(false);
  ASSERT_TRUE(surface_->BuildNavMesh());
  EXPECT_TRUE(onMesh(inWall));
  // Moved across the open spot: that is cut out instead.
  wall->transform()->position({0, 1, 15});
  wall->SetActive(true);
  ASSERT_TRUE(surface_->BuildNavMesh());
  EXPECT_TRUE(onMesh(inWall));
  EXPECT_FALSE(onMesh(open));
  // Back where it was: the first layout again.
  wall->transform()->position({0, 1, 0});
  ASSERT_TRUE(surface_->BuildNavMesh());
  ASSERT_TRUE(surface_->BuildNavMesh());
  EXPECT_FALSE(onMesh(inWall));
  EXPECT_TRUE(onMesh(open));
}

}  // namespace
