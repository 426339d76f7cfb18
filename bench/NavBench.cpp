// One crowd update of N agents walking back and forth in lanes over a 200 x 200 field with
// a few walls: through our NavMeshAgent and NavMeshWorld, and the same crowd driven directly
// on DetourCrowd.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshWorld.h"
#include "platform/engine/navigation/detail/NavMeshBuilder.h"

namespace {

// Both benchmarks time a 1/60 s crowd update of 500 agents, once through the engine's components
// and once on dtCrowd. They build their mesh from Field() and take each agent's end points from
// Home() and Away(), so a change there alters both sides alike. Each places its agents, runs
// kWarmUp untimed updates, then times a lambda that advances the crowd and turns round the agents
// within 1 unit of their goal.
constexpr float kDelta = 1.0f / 60;
constexpr int kWarmUp = 60;

engine::NavMeshBox Box(engine::Vector3 centre, engine::Vector3 size, bool walkable) {
  engine::NavMeshBox box;
  box.walkable = walkable;
  for (size_t i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the X, Y and Z side: corner 5 (binary 101) is at +X, -Y, +Z.
    box.corners[i] = {centre.x + ((i & 1) ? 0.5f : -0.5f) * size.x, centre.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                      centre.z + ((i & 4) ? 0.5f : -0.5f) * size.z};
  }
  return box;
}

engine::NavMeshBuildInput Field() {
  engine::NavMeshBuildInput input;
  input.settings.voxelSize = 0.3f;
  // The slab is 1 thick and centred at y = -0.5, so its top lies at y = 0, the height Home() uses.
  input.boxes.push_back(Box({0, -0.5f, 0}, {200, 1, 200}, true));
  // Wall centres run from (-10, -40) to (20, 35) in X and Z, across some of the lanes, so those
  // agents have to go round.
  for (int i = 0; i < 4; ++i) input.boxes.push_back(Box({-10.0f + 10 * i, 1, -40.0f + 25 * i}, {2, 2, 12}, false));
  return input;
}

// Agent i walks between home and away, 100 units apart along X.
engine::Vector3 Home(size_t i) {
  // Twenty agents share a row: agent 45 is in column 5 of row 2, at x = -75, z = -63. With 500
  // agents the 25 rows end at z = 69, inside the field.
  return {-90.0f + 3.0f * static_cast<float>(i % 20), 0, -75.0f + 6.0f * static_cast<float>(i / 20)};
}
engine::Vector3 Away(size_t i) { return Home(i) + engine::Vector3{100, 0, 0}; }

struct TempRuntime {
  TempRuntime()
      : dir(std::filesystem::temp_directory_path() / ("bk-nav-bench-" + std::to_string(::getpid()))),
        runtime(engine::RuntimeOptions{
            .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)}) {}
  ~TempRuntime() {
    // With an error_code a failed removal is reported in ec, not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Must stay declared before runtime: members are initialised in this order, and the runtime's
  // options read dir.
  std::filesystem::path dir;
  engine::Runtime runtime;
};

void BM_Nav_Crowd(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  TempRuntime temp;
  engine::NavMeshWorld& navigation = temp.runtime.navigation();
  if (!navigation.Build(Field())) {
    state.SkipWithError("navigation mesh build failed");
    return;
  }
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<engine::NavMeshAgent*> agents;
  std::vector<bool> outward(count, true);
  int64_t turns = 0;
  for (size_t i = 0; i < count; ++i) {
    auto* walker = engine::GameObject::Create("walker" + std::to_string(i));
    // The walker stands at its home before the agent component is added to it.
    walker->transform()->position(Home(i));
    agents.push_back(walker->AddComponent<engine::NavMeshAgent>());
    agents.back()->SetDestination(Away(i));
  }
  auto update = [&] {
    navigation.Update(kDelta);
    for (size_t i = 0; i < count; ++i) {
      engine::NavMeshAgent* agent = agents[i];
      // The remaining distance is asked for only once no path is pending.
      if (!agent->pathPending() && agent->remainingDistance() < 1) {
        // Flipped before the destination is chosen: an agent that has reached Away(i) now holds
        // false and is sent to Home(i).
        outward[i] = !outward[i];
        ++turns;
        agent->SetDestination(outward[i] ? Away(i) : Home(i));
      }
    }
  };
  for (int i = 0; i < kWarmUp; ++i) update();
  for (auto _ : state) update();
  state.counters["onMesh"] = static_cast<double>(navigation.agentsOnMesh());
  // Lanes walked to their end: the agents really move.
  state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_Nav_Crowd)->Arg(500)->Unit(benchmark::kMicrosecond);

struct CrowdDeleter {
  // Detour's own allocator made the object, so it must go back through dtFreeCrowd, not delete.
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

void BM_Nav_DetourRaw(benchmark::State& state) {
  const engine::NavMeshBuildInput input = Field();
  std::string error;
  engine::NavMeshPtr mesh = engine::BuildNavMesh(input, error);
  // The crowd and the query keep plain pointers to the mesh. Declared after it, they are destroyed
  // before it.
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  // The null test comes first, so neither init is reached without a mesh. The 1.0 is the largest
  // agent radius the crowd accepts; the agents below use 0.5.
  if (!mesh || !crowd->init(input.settings.maxAgents, 1.0f, mesh.get()) ||
      dtStatusFailed(query->init(mesh.get(), 2048))) {
    state.SkipWithError("navigation mesh build failed");
    return;
  }
  // A copy of preset 0 is adjusted and stored as preset 3, which obstacleAvoidanceType selects
  // below. The two numbers must match.
  dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 7;
  avoidance.adaptiveRings = 3;
  avoidance.adaptiveDepth = 3;
  crowd->setObstacleAvoidanceParams(3, &avoidance);
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2;
  params.maxAcceleration = 8;
  params.maxSpeed = 3.5f;
  // With a radius of 0.5 this looks 6 units around for neighbours, and the next line gives 15
  // units for path optimisation.
  params.collisionQueryRange = params.radius * 12;
  params.pathOptimizationRange = params.radius * 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
  params.obstacleAvoidanceType = 3;
  const dtQueryFilter filter;
  // Half sizes: the search box around a point is 4 x 8 x 4.
  const float extents[3] = {2, 4, 2};
  auto request = [&](int index, engine::Vector3 target) {
    const float at[3] = {target.x, target.y, target.z};
    float nearest[3];
    dtPolyRef ref = 0;
    // Detour takes a target as a polygon and a point on it, so the goal is first snapped to the
    // mesh.
    query->findNearestPoly(at, extents, &filter, &ref, nearest);
    crowd->requestMoveTarget(index, ref, nearest);
  };
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<int> indices;
  std::vector<bool> outward(count, true);
  std::vector<engine::Vector3> positions(count);
  int64_t turns = 0;
  for (size_t i = 0; i < count; ++i) {
    const engine::Vector3 home = Home(i);
    const float at[3] = {home.x, home.y, home.z};
    float nearest[3];
    dtPolyRef ref = 0;
    query->findNearestPoly(at, extents, &filter, &ref, nearest);
    indices.push_back(crowd->addAgent(nearest, &params));
    request(indices.back(), Away(i));
  }
  auto update = [&] {
    crowd->update(kDelta, nullptr);
    for (size_t i = 0; i < count; ++i) {
      const dtCrowdAgent* a = crowd->getAgent(indices[i]);
      positions[i] = {a->npos[0], a->npos[1], a->npos[2]};
      const engine::Vector3 goal = outward[i] ? Away(i) : Home(i);
      // After a new request the state is not valid until its path is found, so an agent is not
      // turned again meanwhile. Arrival is the straight distance in X and Z, without height.
      if (a->targetState == DT_CROWDAGENT_TARGET_VALID &&
          std::hypot(positions[i].x - goal.x, positions[i].z - goal.z) < 1) {
        outward[i] = !outward[i];
        ++turns;
        request(indices[i], outward[i] ? Away(i) : Home(i));
      }
    }
  };
  for (int i = 0; i < kWarmUp; ++i) update();
  for (auto _ : state) {
    update();
    benchmark::DoNotOptimize(positions.data());
  }
  // Includes the turns made during the warm-up.
  state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_Nav_DetourRaw)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
