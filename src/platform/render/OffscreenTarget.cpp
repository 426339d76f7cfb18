/*
 * Pairs an ARGB8888 surface with the software renderer that draws into it, and reads the pixels
 * back or saves them. The renderer may queue its drawing, so Present() has to run before PixelAt()
 * or SavePng() looks at the surface.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL_image.h>

#include <stdexcept>

namespace render {

OffscreenTarget::OffscreenTarget(int width, int height) {
  _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (_surface == nullptr) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
  _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (_renderer == nullptr) {
    // A constructor that throws gets no destructor call, so the surface is freed here.
    SDL_FreeSurface(_surface);
    throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer goes first because it draws into the surface.
  SDL_DestroyRenderer(_renderer);
  SDL_FreeSurface(_surface);
}

void OffscreenTarget::Present() { SDL_RenderFlush(_renderer); }

uint32_t OffscreenTarget::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return 0;
  const auto* row = static_cast<const uint8_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
  const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
  // Moves alpha from the top byte to the bottom one: 0xFF112233 becomes 0x112233FF.
  return (argb << 8) | (argb >> 24);
}

std::optional<std::string> OffscreenTarget::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(_surface, file.string().c_str()) != 0) return std::string(SDL_GetError());
  return std::nullopt;
}

}  // namespace render
