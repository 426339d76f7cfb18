/*
 * Gives the UI toolkit a stage to work on and applies the start-up settings to it. Both start-up
 * steps reach the stage through SystemUiStage, so whichever runs first creates it if none is
 * current.
 */
#include "core/SPlayerUiStage.h"

#include <memory>

#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/StageCamera.h"

namespace Master {
namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;

struct OwnedUiStage {
  std::unique_ptr<uitk::Stage> stage;
};

void ToEngineLog(uitk::LogLevel level, std::string_view line) {
  switch (level) {
    case uitk::LogLevel::Info: engine::Debug::Log(line); break;
    case uitk::LogLevel::Warning: engine::Debug::LogWarning(line); break;
    case uitk::LogLevel::Error: engine::Debug::LogError(line); break;
  }
}

}  // namespace

uitk::Stage& SystemUiStage() {
  // A stage that is already current is returned untouched: it keeps its own size and log sink, and
  // the system state takes no ownership of it.
  if (uitk::Stage* current = uitk::Stage::Current()) return *current;
  auto& owned = SystemState::Of<OwnedUiStage>();
  owned.stage = std::make_unique<uitk::Stage>(kDesignWidth, kDesignHeight);
  owned.stage->SetLogSink(&ToEngineLog);
  return *owned.stage;
}

void ConfigureUiToolkit() {
  uitk::UIConfig& config = SystemUiStage().config();
  config.enhancedTextOutlineEffect = true;
  config.modalLayerColor = {0, 0, 0, 0.6f};
}

void EnsureUiCaptureCamera() { SystemUiStage().CheckMainCamera(); }

}  // namespace Master
