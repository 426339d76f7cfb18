// A desktop window: the frame is drawn at its design size and shown scaled to the window.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/render/Target.h"

namespace render {

class WindowTarget final : public Target {
 public:
  // Opens a window `windowHeight` pixels high with the design size's proportions.
  // Throws std::runtime_error when SDL has no video or cannot open it.
  WindowTarget(const std::string& title, int designWidth, int designHeight, int windowHeight);
  ~WindowTarget() override;
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;

  SDL_Renderer* renderer() override { return _renderer; }
  int width() const override { return _width; }
  int height() const override { return _height; }
  void Present() override { SDL_RenderPresent(_renderer); }

  SDL_Window* window() { return _window; }

 private:
  int _width;
  int _height;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

}  // namespace render
