/*
 * Turns the parsed command line into screenshot options, draws the picture and maps the outcome to
 * an exit code. RunScreenshot either hands over to the framework path or starts a Runtime, loads
 * one package, places the created object on the stage's root and steps the stage. SaveStagePng
 * then draws the stage off screen. Failures travel back as an optional ScreenshotFailure, whose
 * flag picks the exit code.
 */
#include "app/ScreenshotRun.h"

#include <cstdlib>
#include <memory>
#include <ostream>

#include "app/ExitCodes.h"
#include "core/SPlayerUiStage.h"
#include "core/assets/LoadManager.h"
#include "core/base/SystemState.h"
#include "platform/engine/Runtime.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiTreeObserver.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"

namespace app {
namespace {

constexpr std::string_view kScheme = "ui://";
// Frames stepped before the picture, so relations, lists and clips settle.
constexpr int kSettleFrames = 3;

// Places the object on the root the way the game shows such an item.
void Place(uitk::GRoot& root, const uitk::GObjectPtr& object) {
  const float w = root.width();
  const float h = root.height();
  // The tests run from largest to smallest. On a 1080 x 1920 root, a 1080 x 1920 object fills the
  // screen, a 1080 x 300 one becomes a strip centred at (540, 960), and a 600 x 400 component
  // opens as a window.
  if (object->width() >= w && object->height() >= h) {
    object->MakeFullScreen();
    root.AddChild(object);
  } else if (object->width() >= w) {
    object->width(w);
    object->SetPivot(0.5f, 0.5f, true);
    object->SetXY(w * 0.5f, h * 0.5f);
    root.AddChild(object);
  } else if (uitk::GComponent* window = object->asCom()) {
    root.ShowWindow(window, true);
    window->Center();
  } else {
    root.AddChild(object);
    object->Center();
  }
}

}  // namespace

std::optional<std::pair<std::string, std::string>> SplitItemAddress(std::string_view item) {
  // substr clamps to the view's length, so an item shorter than the scheme is compared without
  // throwing.
  if (item.substr(0, kScheme.size()) == kScheme) item.remove_prefix(kScheme.size());
  const size_t slash = item.find('/');
  // Refuses a missing slash, an empty package ("/Item") and an empty item ("Package/"). Only the
  // first slash splits, so "A/B/C" gives "A" and "B/C".
  if (slash == std::string_view::npos || slash == 0 || slash + 1 >= item.size()) return std::nullopt;
  return std::make_pair(std::string(item.substr(0, slash)), std::string(item.substr(slash + 1)));
}

std::optional<ScreenshotFailure> SaveStagePng(uitk::Stage& stage, const ScreenshotOptions& options) {
  render::Renderer renderer(std::make_unique<render::OffscreenTarget>(options.width, options.height));
  render::UiTreeObserver ui(stage);
  renderer.Add(&ui, render::kUiLayer);
  renderer.DrawFrame();
  // The cast holds because this function created the renderer's target as an OffscreenTarget.
  if (auto error = static_cast<render::OffscreenTarget&>(renderer.target()).SavePng(options.file)) {
    return ScreenshotFailure{false, "cannot write " + options.file.string() + ": " + *error};
  }
  return std::nullopt;
}

std::optional<ScreenshotFailure> RunScreenshot(const ScreenshotOptions& options) {
  // The item, text and data folder options play no part on that path.
  if (!options.openDialog.empty() || !options.toasts.empty()) return RunFrameworkScreenshot(options);
  const auto address = SplitItemAddress(options.item);
  if (!address)
    return ScreenshotFailure{true, "--show: \"" + options.item + "\" is not Package/Item or ui://Package/Item"};
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);

  // Declared outside the block so that the result outlives the Runtime, which ends at the closing
  // brace.
  std::optional<ScreenshotFailure> failure;
  {
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = options.dataDir, .assetsDir = options.assetsDir});
    uitk::Stage& stage = Master::SystemUiStage();
    stage.SetScreenSize(options.width, options.height);
    Master::ConfigureUiToolkit();
    Master::EnsureUiCaptureCamera();
    if (Master::LoadManager::AddWuiPackage(address->first) == nullptr) {
      failure = {true, "no UI package \"" + address->first + "\" in " + options.assetsDir.string()};
    } else if (auto object = uitk::UIPackage::CreateObject(address->first, address->second)) {
      if (!options.text.empty()) object->text(options.text);
      Place(*stage.root(), object);
      for (int i = 0; i < kSettleFrames; ++i) stage.Update(1.0f / 60.0f);
      // Drawn before the reset below, which ends the stage.
      failure = SaveStagePng(stage, options);
    } else {
      failure = {true, "no item \"" + address->second + "\" in UI package \"" + address->first + "\""};
    }
    // The stage and the package pictures end with the system state, before the Runtime.
    Master::SystemState::Reset();
  }
  return failure;
}

int ScreenshotMain(const CommandLine& line, std::ostream& err) {
  // Width and height are not copied from the command line, so the picture keeps the defaults of
  // 1080 x 1920.
  ScreenshotOptions options;
  options.file = line.screenshotFile;
  options.item = line.showItem;
  options.text = line.showText;
  options.openDialog = line.openDialog;
  options.toasts = line.toasts;
  options.language = line.language;
  options.frames = line.frames;
  options.assetsDir = line.run.assetsDir;
  options.dataDir = line.run.dataDir;
  if (const auto failure = RunScreenshot(options)) {
    err << "brindlekeep: --screenshot: " << failure->reason << "\n";
    return ToInt(failure->missingAsset ? ExitCode::BadAssets : ExitCode::CheckFailed);
  }
  return ToInt(ExitCode::Ok);
}

}  // namespace app
