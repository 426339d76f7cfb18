// One offscreen frame of the battle field drawn top-down: N agents, each with a renderer, a
// sphere collider and a health bar on a world-space canvas, plus a castle and a few labels.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/field/FieldView.h"

namespace {

// Keeps no pointers to what it creates, and is called while the benchmark's Runtime is alive.
void BuildField(int agents) {
  auto red = engine::Material::Create("enemy", {0.8f, 0.15f, 0.12f, 1});
  auto blue = engine::Material::Create("warrior", {0.15f, 0.35f, 0.85f, 1});
  for (int i = 0; i < agents; ++i) {
    auto* unit = engine::GameObject::Create("agent" + std::to_string(i));
    // Rows of 25, 0.8 apart, span x from -9.5 to 9.7. Each further row is 1.6 lower in z, so 500
    // agents fill 20 rows from 18 down to -12.4, inside the view's bounds and above the castle at
    // -16.
    unit->transform()->position({-9.5f + 0.8f * static_cast<float>(i % 25), 0, 18 - 1.6f * static_cast<float>(i / 25)});
    // Every third agent, starting with the first, gets the blue material; the others are red.
    unit->AddComponent<engine::MeshRenderer>()->sharedMaterial(i % 3 ? red : blue);
    unit->AddComponent<engine::SphereCollider>()->radius(0.3f);
    auto* bar = engine::GameObject::Create("bar");
    bar->transform()->SetParent(unit->transform(), false);
    bar->transform()->localPosition({0, 0, 0.5f});
    bar->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);
    auto* image = bar->AddComponent<engine::Image>();
    image->type(engine::Image::Type::Filled);
    // Fills run from 0 to 0.9 in steps of a tenth, so the bars include empty ones but no full one.
    image->fillAmount(static_cast<float>(i % 10) / 10);
    image->rect({0, 0, 32, 8});
  }
  auto* castle = engine::GameObject::Create("castle");
  castle->transform()->position({0, 0, -16});
  castle->AddComponent<engine::MeshRenderer>()->size({8, 2, 4});
  castle->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);
  castle->AddComponent<engine::Text>("1000");
  auto* hud = engine::GameObject::Create("hud");
  // Left in its default render mode, unlike the bars and the castle, which are set to world space.
  hud->AddComponent<engine::Canvas>();
  hud->AddComponent<engine::Text>("Level 12")->rect({40, 1800, 400, 80});
}

void BM_Render_Field(benchmark::State& state) {
  // The final 0 keeps a driver already set in the environment. This runs before the renderer is
  // created.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-field-bench-" + std::to_string(::getpid()));
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    BuildField(static_cast<int>(state.range(0)));
    // The only step taken: the timed loop draws without stepping, so the field stays the same and
    // the frame's game logic is not measured.
    runtime.Step(1.0f / 60);
    // Declared before the renderer, which is handed its address, so the view is destroyed after
    // it.
    render::FieldView view({.minX = -10, .minZ = -20, .maxX = 10, .maxZ = 20});
    render::Renderer renderer(std::make_unique<render::OffscreenTarget>(1080, 1920));
    renderer.Add(&view, render::kSceneLayer);
    renderer.DrawFrame();  // fonts, text runs and corner masks made once
    bench::AllocScope allocs;
    for (auto _ : state) {
      renderer.DrawFrame();
      benchmark::DoNotOptimize(view.drawnShapes());
    }
    allocs.Report(state);
    state.counters["shapes"] = view.drawnShapes();
  }
  // Runs after the inner block has destroyed the renderer and the Runtime, so the folder is no
  // longer in use by them.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
// With 0 agents only the castle and the hud label remain, which gives the fixed cost of a frame to
// subtract from the 500 case.
BENCHMARK(BM_Render_Field)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
