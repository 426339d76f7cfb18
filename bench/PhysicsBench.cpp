// One physics step: N moving trigger volumes sweeping back and forth over 30 static solid
// boxes, with the trigger events reaching a behaviour on every mover.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

// Measures a physics step while trigger pairs keep changing. Each mover's EventCounter adds its
// enter, stay and exit events to one tally in the benchmark, through a pointer that must be set
// before the first Simulate. A step puts the movers at new places on a sine path and then
// simulates; 200 such steps run before the measured ones.
struct EventCounter : engine::MonoBehaviour {
  int64_t* events = nullptr;
  void OnTriggerEnter(engine::Collider*) override { ++*events; }
  void OnTriggerStay(engine::Collider*) override { ++*events; }
  void OnTriggerExit(engine::Collider*) override { ++*events; }
};

void BM_Physics_Triggers(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-physics-bench-" + std::to_string(::getpid()));
  // Declared outside the runtime's block, so it outlives the behaviours that hold its address.
  int64_t events = 0;
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    // 30 obstacles in a 6 x 5 grid on a 60 x 50 field.
    for (int i = 0; i < 30; ++i) {
      auto* wall = engine::GameObject::Create("wall" + std::to_string(i));
      // Wall 8 is in column 2 of row 1, at x = 25, z = 15.
      wall->transform()->position({static_cast<float>(i % 6) * 10 + 5, 0, static_cast<float>(i / 6) * 10 + 5});
      wall->AddComponent<engine::BoxCollider>()->size({3, 2, 3});
    }
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<engine::Transform*> movers;
    std::vector<engine::Vector3> homes;
    for (size_t i = 0; i < count; ++i) {
      auto* mover = engine::GameObject::Create("mover" + std::to_string(i));
      // Scatters the homes without a random source: mover 2 starts at x = 14, z = 6. The pattern
      // repeats after 300 movers, but the phase below still sets those with equal homes apart.
      const engine::Vector3 home{static_cast<float>((i * 37) % 60), 0, static_cast<float>((i * 53) % 50)};
      mover->transform()->position(home);
      auto* volume = mover->AddComponent<engine::SphereCollider>();
      volume->radius(0.8f);
      volume->isTrigger(true);
      mover->AddComponent<EventCounter>()->events = &events;
      movers.push_back(mover->transform());
      homes.push_back(home);
    }
    engine::PhysicsWorld& physics = runtime.physics();
    // Each mover sways 4 units along X over 100 steps: pairs form and break all the time.
    int64_t step = 0;
    auto oneStep = [&] {
      // The factor is 2 pi / 100, so step 25 is a quarter turn and the wrap from 99 to 0 continues
      // the sine smoothly.
      const float phase = static_cast<float>(step++ % 100) * 0.0628318f;
      for (size_t i = 0; i < count; ++i) {
        const float offset = 4 * std::sin(phase + static_cast<float>(i));
        // Computed from the fixed home each time, so rounding does not add up into a drift.
        movers[i]->position({homes[i].x + offset, homes[i].y, homes[i].z});
      }
      physics.Simulate(0.02f);
    };
    for (int i = 0; i < 200; ++i) oneStep();  // two full sways: every list at its size

    bench::AllocScope allocs;
    for (auto _ : state) {
      oneStep();
      benchmark::DoNotOptimize(events);
    }
    allocs.Report(state);
    state.counters["overlaps"] = static_cast<double>(physics.overlapCount());
  }
  // Removed only after the block above has destroyed the runtime that was given this folder.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Physics_Triggers)->Arg(500);

}  // namespace
