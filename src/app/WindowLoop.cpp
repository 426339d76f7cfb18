/*
 * Drives one window: PollEvents drains SDL's queue, Route shares the events between the toolkit's
 * stage and the engine's input, and Frame steps and draws. The choice made at a mouse press is
 * kept in _stageHasPointer for the motion and release that follow. SaveScreenshot flags the Reader
 * on the topmost layer and draws once more without stepping, so the picture shows the current
 * state.
 */
#include "app/WindowLoop.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/engine/Runtime.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/WindowTarget.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"

namespace app {

// Drawn last, before the frame is shown: keeps a copy of the window's pixels when asked.
class WindowLoop::Reader final : public render::DrawObserver {
 public:
  explicit Reader(render::Target& target) : _target(target) {}
  void Draw(render::Frame& /*frame*/) override {
    // Ordinary frames skip the slow read-back; clearing the flag makes one request yield one copy.
    if (!_wanted) return;
    _wanted = false;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_target.renderer(), &w, &h);
    _copy = std::make_unique<render::OffscreenTarget>(w, h);
    SDL_Surface* surface = _copy->surface();
    // In output pixels: the whole window, as shown.
    SDL_RenderSetLogicalSize(_target.renderer(), 0, 0);
    SDL_RenderSetViewport(_target.renderer(), nullptr);
    // Has to happen while drawing, because SDL leaves the back buffer undefined once the frame has
    // been presented.
    SDL_RenderReadPixels(_target.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    // Back to the design size; otherwise later drawing and mouse positions would be in output
    // pixels.
    SDL_RenderSetLogicalSize(_target.renderer(), _target.width(), _target.height());
  }
  void Want() { _wanted = true; }
  render::OffscreenTarget* copy() { return _copy.get(); }

 private:
  render::Target& _target;
  bool _wanted = false;
  std::unique_ptr<render::OffscreenTarget> _copy;
};

namespace {

// Above the toolkit's layer.
constexpr int kReadLayer = render::kUiLayer + 1000;

}  // namespace

// The members are initialised in the order the class declares them, so _renderer exists before the
// Reader takes its target.
WindowLoop::WindowLoop(engine::Runtime& runtime, uitk::Stage& stage, int windowHeight)
    : _runtime(runtime),
      _stage(stage),
      _renderer(std::make_unique<render::WindowTarget>("Brindlekeep", kDesignWidth, kDesignHeight, windowHeight)),
      _ui(stage),
      _reader(std::make_unique<Reader>(_renderer.target())) {
  _renderer.Add(&_field, render::kSceneLayer);
  _renderer.Add(&_ui, render::kUiLayer);
  _renderer.Add(_reader.get(), kReadLayer);
}

// Defined here because the unique_ptr can only delete Reader where its class is complete.
WindowLoop::~WindowLoop() = default;

int WindowLoop::outputWidth() const {
  int w = 0;
  SDL_GetRendererOutputSize(const_cast<render::Renderer&>(_renderer).target().renderer(), &w, nullptr);
  return w;
}

int WindowLoop::outputHeight() const {
  int h = 0;
  SDL_GetRendererOutputSize(const_cast<render::Renderer&>(_renderer).target().renderer(), nullptr, &h);
  return h;
}

bool WindowLoop::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
      // Nothing clears this flag again. The loop carries on, so events queued behind the close are
      // still routed.
      _closed = true;
      continue;
    }
    Route(event);
  }
  return !_closed;
}

void WindowLoop::Route(const SDL_Event& event) {
  // With the renderer's logical size, SDL gives mouse positions in design pixels.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      // Other buttons and mouse events that SDL makes from touches bypass the stage but still
      // reach the engine's input below.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      const uitk::Vector2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      _stage.TouchBegin(at);
      uitk::GObject* target = _stage.touchTarget();
      // TouchBegin has to run first to find the target. A hit on the bare root means no toolkit
      // object was pressed, so the press also goes to the engine.
      _stageHasPointer = target != nullptr && target != _stage.root();
      if (_stageHasPointer) return;
      break;
    }
    case SDL_MOUSEMOTION:
      if (_stage.isTouchDown()) {
        _stage.TouchMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      }
      if (_stageHasPointer) return;
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      if (_stage.isTouchDown()) {
        _stage.TouchEnd({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      }
      // The engine never saw this press, so its release is withheld too, and the next press is
      // decided afresh.
      if (_stageHasPointer) {
        _stageHasPointer = false;
        return;
      }
      break;
    default: break;
  }
  _input.Translate(event, _runtime.input());
}

void WindowLoop::Frame(float dt) {
  // The engine goes first so that what it changes in the UI is updated by the stage and drawn in
  // the same frame.
  _runtime.Step(dt);
  _stage.Update(dt);
  _renderer.DrawFrame();
}

std::optional<std::string> WindowLoop::SaveScreenshot(
    const std::filesystem::path& file, const std::function<void(const render::OffscreenTarget&)>& inspect) {
  _reader->Want();
  _renderer.DrawFrame();
  // Null means the Reader has never drawn.
  if (_reader->copy() == nullptr) return std::string("the window's pixels could not be read");
  if (inspect) inspect(*_reader->copy());
  return _reader->copy()->SavePng(file);
}

}  // namespace app
