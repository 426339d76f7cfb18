// One frame that destroys N objects, each carrying one behaviour: the Destroy calls and the
// Step whose destroys slot frees them. Building the objects is not timed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Runtime.h"

namespace {

struct Doomed : engine::MonoBehaviour {
  int64_t* hooks = nullptr;
  void Update() override { ++*hooks; }
  void OnDisable() override { ++*hooks; }
  void OnDestroy() override { ++*hooks; }
};

void BM_Destroy(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto count = static_cast<size_t>(state.range(0));
  const auto dir = std::filesystem::temp_directory_path() / ("bk-destroy-bench-" + std::to_string(::getpid()));
  int64_t hooks = 0;
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    constexpr float kDelta = 1.0f / 60.0f;
    // A few survivors so the registry is never empty around the destroyed ones.
    for (int i = 0; i < 10; ++i) engine::GameObject::Create("keeper")->AddComponent<Doomed>()->hooks = &hooks;
    std::vector<engine::GameObject*> doomed(count);
    for (auto _ : state) {
      state.PauseTiming();
      for (size_t i = 0; i < count; ++i) {
        doomed[i] = engine::GameObject::Create("doomed");
        doomed[i]->AddComponent<Doomed>()->hooks = &hooks;
      }
      runtime.Step(kDelta);  // Start runs here, not in the measured frame
      state.ResumeTiming();

      for (engine::GameObject* object : doomed) engine::Destroy(object);
      runtime.Step(kDelta);
      benchmark::DoNotOptimize(hooks);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Destroy)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
