// One window-sized frame of the battle (540 x 960 showing the 1080 x 1920 design, software
// renderer): the field with N enemies on it, the battle screen and the toolkit's layer.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "battle/Enemy.h"
#include "core/SPlayerUiStage.h"
#include "core/base/SystemState.h"
#include "meta/MenuUI.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Target.h"
#include "platform/render/UiTreeObserver.h"
#include "platform/render/field/FieldView.h"
#include "platform/uitk/Stage.h"
#include "scenes/BattleSceneBuilder.h"

namespace {

// What the window target does, in memory: the design size drawn scaled to the window's pixels.
class WindowSizedSoftwareTarget final : public render::Target {
 public:
  WindowSizedSoftwareTarget(int designWidth, int designHeight, int windowHeight)
      : _width(designWidth), _height(designHeight) {
    // Multiplies before dividing: 960 * 1080 / 1920 is 540, while 1080 / 1920 alone would be 0 in
    // integers.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, windowHeight * designWidth / designHeight, windowHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    // Callers draw in design units and SDL scales them to the surface, here by one half. That is
    // why width() and height() report the design size and not the surface's.
    SDL_RenderSetLogicalSize(_renderer, designWidth, designHeight);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  }
  ~WindowSizedSoftwareTarget() override {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
  }
  // A copy would free the same renderer and surface twice.
  WindowSizedSoftwareTarget(const WindowSizedSoftwareTarget&) = delete;
  WindowSizedSoftwareTarget& operator=(const WindowSizedSoftwareTarget&) = delete;
  SDL_Renderer* renderer() override { return _renderer; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  void Present() override { SDL_RenderPresent(_renderer); }

 private:
  int _width;
  int _height;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

// The run started, then copies of the enemies on the field until there are `count`.
size_t FillField(engine::Runtime& runtime, int count) {
  // Needs the battle scene loaded, with its MenuUI present: the result of the search is used
  // directly.
  engine::Object::FindObjectOfType<meta::MenuUI>()->StartGame();
  std::vector<battle::Enemy*> alive;
  // Plays in slices of 60 frames until at least 8 enemies are found, for at most 20 simulated
  // seconds.
  for (int second = 0; second < 20 && alive.size() < 8; ++second) {
    for (int i = 0; i < 60; ++i) runtime.Step(1.0f / 60);
    alive = engine::Object::FindObjectsOfType<battle::Enemy>();
  }
  const size_t originals = alive.size();
  // Starts at the number already there, so 8 originals and a count of 500 make 492 copies. With no
  // originals the loop is skipped, which also keeps the modulo below from dividing by zero.
  for (int i = static_cast<int>(originals); originals > 0 && i < count; ++i) {
    const engine::GameObject* source = alive[static_cast<size_t>(i) % originals]->gameObject();
    engine::GameObject* copy = engine::Object::Instantiate(*source, source->transform()->parent());
    const engine::Vector3 at = source->transform()->position();
    // Spreads the copies up to 3.6 units to either side and up to 25.2 units towards -Z. Copy 8
    // gets 7 - 8 = -1, so -0.45 in X, and 18 * 0.9 = 16.2 back in Z.
    copy->transform()->position(
        {at.x + static_cast<float>((i * 37) % 17 - 8) * 0.45f, at.y, at.z - static_cast<float>((i * 53) % 29) * 0.9f});
  }
  runtime.Step(1.0f / 60);
  // Counted again after a step, so the reported number is what the field really holds, which need
  // not equal count.
  return engine::Object::FindObjectsOfType<battle::Enemy>().size();
}

void BM_Render_Battle(benchmark::State& state) {
  // The 0 keeps a video driver that is already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-battle-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    engine::Runtime runtime(
        engine::RuntimeOptions{.dataDir = dir,
                               .assetsDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets",
                               .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    uitk::Stage& stage = Master::SystemUiStage();
    scenes::RegisterScenes();
    if (!engine::SceneManager::LoadScene(scenes::BattleSceneBuilder::kBattleScene)) {
      state.SkipWithError("the battle scene does not load");
    } else {
      // Gives the loaded scene one frame before FillField looks for its menu and starts the run.
      runtime.Step(1.0f / 60);
      const size_t enemies = FillField(runtime, static_cast<int>(state.range(0)));
      render::FieldView field;
      render::UiTreeObserver ui(stage);
      // The renderer is handed plain pointers to field and ui. Declared after them, it is
      // destroyed before them.
      render::Renderer renderer(std::make_unique<WindowSizedSoftwareTarget>(1080, 1920, 960));
      renderer.Add(&field, render::kSceneLayer);
      renderer.Add(&ui, render::kUiLayer);
      renderer.DrawFrame();  // fonts, text runs and shapes made once
      bench::AllocScope allocs;
      for (auto _ : state) {
        renderer.DrawFrame();
        benchmark::DoNotOptimize(field.drawnShapes());
      }
      allocs.Report(state);
      state.counters["enemies"] = static_cast<double>(enemies);
      state.counters["shapes"] = field.drawnShapes();
    }
    // Runs after a failed scene load too, and while the runtime still exists.
    Master::SystemState::Reset();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Render_Battle)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
