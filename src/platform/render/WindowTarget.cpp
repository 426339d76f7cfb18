/*
 * Ties an SDL window and its renderer to one object's lifetime, falling back to software rendering
 * when the first request fails. Construction takes the video subsystem, then the window, then the
 * renderer, and each failure releases what was already taken before throwing. The destructor
 * releases them in the reverse order.
 */
#include "platform/render/WindowTarget.h"

#include <stdexcept>

namespace render {

WindowTarget::WindowTarget(const std::string& title, int designWidth, int designHeight, int windowHeight)
    : _width(designWidth), _height(designHeight) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("video: ") + SDL_GetError());
  // Multiplies before dividing to keep the proportion in integers: a 1080 x 1920 design at height
  // 960 gives 960 * 1080 / 1920 = 540.
  const int windowWidth = windowHeight * designWidth / designHeight;
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(std::string("window: ") + SDL_GetError());
  }
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  if (_renderer == nullptr) {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(std::string("window renderer: ") + SDL_GetError());
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(_renderer, designWidth, designHeight);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

WindowTarget::~WindowTarget() {
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace render
