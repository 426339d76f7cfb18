// The screenshot job's framework path: the player starts as in the game (in a throw-away data
// folder, so the picture never depends on or changes a player's saved data), then the named
// dialog opens through the dialog manager and the toasts show through BigTips, each a tenth of
// a second after the one before, before the frames are stepped and the stage is drawn.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotRun.h"
#include "core/SPlayer.h"
#include "core/SPlayerUiStage.h"
#include "core/base/SystemState.h"
#include "language/LanguageMgr.h"
#include "payments/PayScreens.h"
#include "platform/engine/Runtime.h"
#include "platform/uitk/Stage.h"
#include "ui/BigTips.h"
#include "ui/DialogRegistry.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesBetweenToasts = 6;

// A folder under the system's temp folder, removed with its contents at the end.
class ThrowAwayFolder {
 public:
  ThrowAwayFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlekeep-shot-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ThrowAwayFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ThrowAwayFolder(const ThrowAwayFolder&) = delete;
  ThrowAwayFolder& operator=(const ThrowAwayFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string KnownDialogs() {
  std::string known;
  for (const auto& name : Master::DialogRegistry::Names()) known += (known.empty() ? "" : ", ") + name;
  return known;
}

std::optional<ScreenshotFailure> Compose(engine::Runtime& runtime, const ScreenshotOptions& options) {
  uitk::Stage& stage = Master::SystemUiStage();
  stage.SetScreenSize(options.width, options.height);
  Master::SPlayer::instance().CheckInit();
  if (!options.language.empty()) {
    Language2::LanguageMgr::curLanguageKey(options.language);
    if (Language2::LanguageMgr::curLanguageKey() != options.language) {
      return ScreenshotFailure{true, "--language: \"" + options.language + "\" is not a language of language_config"};
    }
  }
  if (!options.openDialog.empty()) {
    Master::DialogRegistry::RegisterFrameworkDialogs();
    payments::PayScreens::Install();
    if (!Master::DialogRegistry::Open(options.openDialog)) {
      return ScreenshotFailure{
          true, "--open-dialog: no dialog class \"" + options.openDialog + "\" (known: " + KnownDialogs() + ")"};
    }
  }
  for (const auto& toast : options.toasts) {
    try {
      Master::BigTips::ShowTips(toast);
    } catch (const std::exception& e) {
      return ScreenshotFailure{true, std::string("--toast: ") + e.what()};
    }
    for (int i = 0; i < kFramesBetweenToasts; ++i) runtime.Step(kFrame);
  }
  for (int i = 0; i < options.frames; ++i) runtime.Step(kFrame);
  return SaveStagePng(stage, options);
}

}  // namespace

std::optional<ScreenshotFailure> RunFrameworkScreenshot(const ScreenshotOptions& options) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ThrowAwayFolder data;
  if (data.path().empty()) return ScreenshotFailure{false, "cannot make a temporary data folder"};
  std::optional<ScreenshotFailure> failure;
  {
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = data.path(), .assetsDir = options.assetsDir});
    failure = Compose(runtime, options);
    // Whatever the player's start-up made ends with the system state, before the Runtime.
    Master::SystemState::Reset();
  }
  return failure;
}

}  // namespace app
