// brindlekeep --screenshot FILE.png --show ITEM: draws one item of a UI package headless at the
// design size into a PNG. Only the UI is started (toolkit settings and the package): the
// player's start-up does not run and no saved value is read or written. A dialog is shown
// centred over the modal layer, a strip as wide as the screen (the toast) across the middle,
// a full-screen component over the whole screen.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace uitk {
class Stage;
}

namespace app {

struct ScreenshotOptions {
  std::filesystem::path file;
  // "ui://Package/Item" or "Package/Item".
  std::string item;
  // Replaces the item's text (a toast's message) when not empty.
  std::string text;
  // The framework's own path (instead of `item`): a registered dialog class to open, toasts to
  // show one after another, the language to switch to, and the frames stepped before the picture.
  std::string openDialog;
  std::vector<std::string> toasts;
  std::string language;
  int frames = 60;
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  int width = 1080;
  int height = 1920;
};

// Package and item names of ITEM; nothing when it names no item.
std::optional<std::pair<std::string, std::string>> SplitItemAddress(std::string_view item);

struct ScreenshotFailure {
  // The item or its package is not among the assets (exit 3), else the picture failed (exit 1).
  bool missingAsset = false;
  std::string reason;
};

// Draws the current stage at the options' size into the options' file; why not on failure.
std::optional<ScreenshotFailure> SaveStagePng(uitk::Stage& stage, const ScreenshotOptions& options);

// The framework path: a started player in a throw-away data folder opens the dialog and shows
// the toasts. Nothing on success, else why not.
std::optional<ScreenshotFailure> RunFrameworkScreenshot(const ScreenshotOptions& options);

// Nothing on success, else why not.
std::optional<ScreenshotFailure> RunScreenshot(const ScreenshotOptions& options);

// The --screenshot job of the command line; problems go to `err`. Returns the exit code.
int ScreenshotMain(const CommandLine& line, std::ostream& err);

}  // namespace app
