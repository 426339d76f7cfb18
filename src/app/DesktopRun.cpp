/*
 * Runs the game in a window, from scene load to shutdown. DesktopMain turns the command line into
 * options, RunDesktop does the work, and the outcome goes back as an exit code, messages on `err`
 * and a restart flag. RunDesktop loads the scene, opens the window, takes one step, sets up the
 * requested view and then alternates event polling with drawn frames. Teardown runs in reverse:
 * window, system state with its stage, Runtime, back end.
 */
#include "app/DesktopRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <ostream>
#include <vector>

#include "app/CommandLine.h"
#include "app/EmbeddedBackend.h"
#include "app/ExitCodes.h"
#include "app/SystemStart.h"
#include "app/WindowLoop.h"
#include "battle/Enemy.h"
#include "core/SPlayer.h"
#include "core/SPlayerUiStage.h"
#include "core/assets/LoadManager.h"
#include "core/base/SystemState.h"
#include "meta/MenuUI.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/SdlMixerBackend.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "scenes/BattleSceneBuilder.h"

namespace app {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// Real frames longer than this (a stall, a dragged window) count as this long.
constexpr float kLongestStep = 0.1f;
// Simulated seconds of the run before the field is filled for the battle picture.
constexpr int kBattleLeadFrames = 20 * 60;

void StepQuietly(engine::Runtime& runtime, int frames) {
  for (int i = 0; i < frames; ++i) runtime.Step(kFixedStep);
}

// The run started, then copies of the enemies on the field until there are `count`.
void FillField(engine::Runtime& runtime, int count) {
  auto* menu = engine::Object::FindObjectOfType<meta::MenuUI>();
  if (menu == nullptr) return;
  menu->StartGame();
  std::vector<battle::Enemy*> alive;
  // Looks for enemies once per simulated second, for at most 1200 / 60 = 20 rounds, and stops
  // early when 8 or more are out. Fewer than 8 after that still serve as originals; with none
  // there is nothing to copy.
  for (int waited = 0; waited < kBattleLeadFrames && alive.size() < 8; waited += 60) {
    StepQuietly(runtime, 60);
    alive = engine::Object::FindObjectsOfType<battle::Enemy>();
  }
  if (alive.empty()) return;
  const size_t originals = alive.size();
  // Copies are not added to `alive`, so i % originals cycles through the real enemies only. No
  // frame is stepped in this loop, so their pointers stay usable.
  for (int i = static_cast<int>(originals); i < count; ++i) {
    const engine::GameObject* source = alive[static_cast<size_t>(i) % originals]->gameObject();
    engine::GameObject* copy = engine::Object::Instantiate(*source, source->transform()->parent());
    const engine::Vector3 at = source->transform()->position();
    // Multiplying by 37 and 53 scatters the copies the same way on each run, within 3.6 to either
    // side and up to 25.2 down the road. For i = 8: 296 % 17 - 8 = -1 gives dx -0.45, and 424 % 29
    // = 18 gives dz -16.2.
    const float dx = static_cast<float>((i * 37) % 17 - 8) * 0.45f;
    // Down the road towards the castle.
    const float dz = -static_cast<float>((i * 53) % 29) * 0.9f;
    copy->transform()->position({at.x + dx, at.y, at.z + dz});
  }
}

// The log-in dialog of the account package, shown modal over the menu.
void OpenDialog() {
  // The package has to be loaded before an object can be created from it. Any failure here returns
  // silently and leaves the menu showing.
  if (Master::LoadManager::AddWuiPackage("UserLogin") == nullptr) return;
  uitk::GObjectPtr dialog = uitk::UIPackage::CreateObject("UserLogin", "登录界面");
  uitk::GComponent* window = dialog ? dialog->asCom() : nullptr;
  if (window == nullptr) return;
  uitk::Stage& stage = Master::SystemUiStage();
  stage.root()->ShowWindow(window, true);
  window->Center();
}

}  // namespace

std::optional<DesktopView> ParseDesktopView(const std::string& text) {
  if (text == "menu") return DesktopView::Menu;
  if (text == "battle") return DesktopView::Battle;
  if (text == "dialog") return DesktopView::Dialog;
  return std::nullopt;
}

DesktopResult RunDesktop(const DesktopOptions& options) {
  DesktopResult result;
  // Declared outside the block below so that it is destroyed after the Runtime; its destructor
  // stops the server.
  EmbeddedBackend backend;
  {
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = options.dataDir, .assetsDir = options.assetsDir});
    if (options.sound) {
      std::string problem;
      if (auto device = engine::SdlMixerBackend::Open(problem)) {
        runtime.audio().UseBackend(std::move(device));
      } else {
        result.soundProblem = problem;
      }
    }
    uitk::Stage& stage = Master::SystemUiStage();
    stage.SetScreenSize(kDesignWidth, kDesignHeight);
    StartSystem(backend);
    scenes::RegisterScenes();
    if (!engine::SceneManager::LoadScene(scenes::BattleSceneBuilder::kBattleScene)) {
      // No early return: the quit and the state reset below must run for a failed scene too.
      result.problem = "the battle scene does not load: " + scenes::BattleSceneBuilder::lastError();
    } else {
      try {
        WindowLoop window(runtime, stage, options.windowHeight);
        runtime.Step(kFixedStep);
        if (options.view == DesktopView::Battle) FillField(runtime, options.enemies);
        if (options.view == DesktopView::Dialog) OpenDialog();
        // Read after the view is set up, so the up to 20 simulated seconds of FillField do not
        // count into the first frame's dt.
        uint64_t last = SDL_GetTicks64();
        while (window.PollEvents() && !runtime.quitRequested() && !runtime.restartRequested() &&
               (options.frames == 0 || result.frames < options.frames)) {
          if (options.beforeFrame) options.beforeFrame(result.frames);
          float dt = kFixedStep;
          if (options.realTime) {
            const uint64_t now = SDL_GetTicks64();
            // Two reads in the same millisecond still advance the game by 1 ms. A 250 ms stall
            // counts as 0.1 s, and the other 150 ms are dropped, not caught up later.
            dt = std::clamp(static_cast<float>(now - last) / 1000.0f, 0.001f, kLongestStep);
            last = now;
          }
          window.Frame(dt);
          ++result.frames;
          // A window without vsync would spin: keep to about 60 frames a second.
          if (options.realTime) {
            // `last` is this frame's start, so a frame that took 5 ms waits another 11.
            const uint64_t spent = SDL_GetTicks64() - last;
            if (spent < 16) SDL_Delay(static_cast<uint32_t>(16 - spent));
          }
        }
        // Also reached when the window was closed or a quit was requested before the frame limit;
        // an exception skips it.
        if (!options.screenshot.empty()) {
          if (auto error = window.SaveScreenshot(options.screenshot, options.inspectShot)) result.problem = *error;
        }
      } catch (const std::exception& e) {
        result.problem = e.what();
      }
    }
    // Must be read while the Runtime still exists.
    result.restartRequested = runtime.restartRequested();
    runtime.Quit();
    // The stage and its pictures end with the system state, before the Runtime.
    Master::SystemState::Reset();
  }
  return result;
}

// --headless beats --window, and --window opens even with a --screenshot file. Only the automatic
// choice is held back by that file.
bool WantsWindow(const CommandLine& line, bool hasDisplay, bool stdoutIsTerminal) {
  if (line.headless) return false;
  if (line.window) return true;
  return hasDisplay && stdoutIsTerminal && line.screenshotFile.empty();
}

int DesktopMain(const CommandLine& line, std::ostream& err, bool& restart) {
  DesktopOptions options;
  options.assetsDir = line.run.assetsDir;
  options.dataDir = line.run.dataDir;
  if (!line.windowView.empty()) {
    const auto view = ParseDesktopView(line.windowView);
    if (!view) {
      err << "brindlekeep: --window-view: \"" << line.windowView << "\" is not menu, battle or dialog\n";
      return ToInt(ExitCode::Usage);
    }
    options.view = *view;
  }
  options.frames = line.windowFrames;
  options.screenshot = line.windowShot;
  // With a picture to take, steps are fixed, so 90 frames are 1.5 s of game time on a fast or a
  // slow machine.
  options.realTime = line.windowShot.empty();
  const DesktopResult result = RunDesktop(options);
  if (result.soundProblem) err << "brindlekeep: no sound: " << *result.soundProblem << "\n";
  if (result.problem) {
    err << "brindlekeep: --window: " << *result.problem << "\n";
    return ToInt(ExitCode::CheckFailed);
  }
  // Written on success only; after a usage error or a problem the caller's value stays as it was.
  restart = result.restartRequested;
  return ToInt(ExitCode::Ok);
}

}  // namespace app
