// One offscreen frame of the log-in dialog at 1080x1920: clear, modal layer, panel, tabs,
// fields, buttons and text runs through the software renderer (text textures cached, as in
// every frame after the first). Target: under 8 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiTreeObserver.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace {

const std::string kUiFolder = (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "ui").string();

void BM_Render_Dialog(benchmark::State& state) {
  uitk::Stage stage(1080, 1920);
  stage.SetLogSink([](uitk::LogLevel, std::string_view) {});
  if (uitk::UIPackage::AddPackage("UserLogin", uitk::UIPackage::DirectoryLoader(kUiFolder)) == nullptr) {
    state.SkipWithError("UserLogin package not found");
    return;
  }
  auto dialog = uitk::UIPackage::CreateObject("UserLogin", "登录界面");
  stage.root()->ShowWindow(dialog->asCom(), true);
  dialog->Center();
  stage.Update(1.0f / 60.0f);
  render::Renderer renderer(std::make_unique<render::OffscreenTarget>(1080, 1920));
  render::UiTreeObserver ui(stage);
  renderer.Add(&ui, render::kUiLayer);
  renderer.DrawFrame();  // first frame makes the text and picture textures

  bench::AllocScope allocs;
  for (auto _ : state) renderer.DrawFrame();
  allocs.Report(state);
  state.counters["objects"] = ui.drawnObjects();
}
BENCHMARK(BM_Render_Dialog)->Unit(benchmark::kMillisecond);

}  // namespace
