// One desktop window's frame: SDL events to the engine's input and the UI toolkit's stage
// (a press the toolkit takes stays with it until released), the engine's frame, the stage's
// step, then the drawing of the field, the scene UI and the toolkit's tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiTreeObserver.h"
#include "platform/render/field/FieldView.h"

namespace engine {
class Runtime;
}
namespace uitk {
class Stage;
}

namespace render {
class OffscreenTarget;
}

namespace app {

inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

class WindowLoop {
 public:
  // Opens the window; throws std::runtime_error when there is no video.
  WindowLoop(engine::Runtime& runtime, uitk::Stage& stage, int windowHeight);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Takes the events waiting; false once the window was closed.
  bool PollEvents();
  // One frame of dt seconds: engine, stage, drawing.
  void Frame(float dt);
  // The window's pixels of the last frame as PNG; the reason when it cannot be written.
  std::optional<std::string> SaveScreenshot(const std::filesystem::path& file,
                                            const std::function<void(const render::OffscreenTarget&)>& inspect = {});
  // Window pixel size.
  int outputWidth() const;
  int outputHeight() const;

 private:
  class Reader;
  void Route(const SDL_Event& event);

  engine::Runtime& _runtime;
  uitk::Stage& _stage;
  engine::SdlInput _input{kDesignWidth, kDesignHeight};
  render::Renderer _renderer;
  render::FieldView _field;
  render::UiTreeObserver _ui;
  std::unique_ptr<Reader> _reader;
  // The mouse press went to the toolkit: its drag and release go there too.
  bool _stageHasPointer = false;
  bool _closed = false;
};

}  // namespace app
