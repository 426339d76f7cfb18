// A software target in memory (SDL_CreateRGBSurface + SDL_CreateSoftwareRenderer): no video
// driver, no window; the frame can be read back or saved as PNG.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Target.h"

namespace render {

class OffscreenTarget final : public Target {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or its renderer.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget() override;
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer* renderer() override { return _renderer; }
  int width() const override { return _surface->w; }
  int height() const override { return _surface->h; }
  void Present() override;
  SDL_Surface* directPixels() override { return _surface; }

  SDL_Surface* surface() { return _surface; }
  // 0xRRGGBBAA of one pixel of the last frame.
  uint32_t PixelAt(int x, int y) const;
  // Nothing on success, else SDL's reason.
  std::optional<std::string> SavePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

}  // namespace render
