// The game in a desktop window: the battle scene (menu, battle screen, field) and the UI
// toolkit's dialogs drawn into an SDL2 window at phone proportions, the mouse as touch, Escape
// as the back key, sound through SDL2_mixer, on real time. A run with a frame limit and a
// screenshot file is how the pictures of the README are made (dummy video driver).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace render {
class OffscreenTarget;
}

namespace app {

struct CommandLine;

// What the window shows before its first frame (the menu is what a player sees at start).
enum class DesktopView { Menu, Battle, Dialog };

struct DesktopOptions {
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  // The design is 1080 x 1920; the window shows it scaled to this height.
  int windowHeight = 960;
  DesktopView view = DesktopView::Menu;
  // Enemies on the field for DesktopView::Battle.
  int enemies = 120;
  // 0: until the window is closed.
  int64_t frames = 0;
  // Frames paced by the wall clock; false: fixed 1/60 s steps as fast as they draw.
  bool realTime = true;
  // Written after the last frame: the window's pixels as PNG.
  std::filesystem::path screenshot;
  bool sound = true;
  // Called before each frame with its number (from 0), after the frame's events are taken.
  std::function<void(int64_t frame)> beforeFrame;
  // Called with the screenshot's pixels before they are written.
  std::function<void(const render::OffscreenTarget& shot)> inspectShot;
};

struct DesktopResult {
  int64_t frames = 0;
  // Why the window could not run (no video, a broken scene, an unwritable screenshot).
  std::optional<std::string> problem;
  // Why there is no sound (the run goes on silent).
  std::optional<std::string> soundProblem;
};

DesktopResult RunDesktop(const DesktopOptions& options);

// --window asks for the window; --headless forbids it; with neither, the window opens when a
// display is set and stdout is a terminal.
bool WantsWindow(const CommandLine& line, bool hasDisplay, bool stdoutIsTerminal);
// "menu", "battle", "dialog".
std::optional<DesktopView> ParseDesktopView(const std::string& text);

int DesktopMain(const CommandLine& line, std::ostream& err);

}  // namespace app
