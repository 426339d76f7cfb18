// Textures of image files, made on first use and kept; the grayed look of each is made from
// its pixels once (40% saturation, 60% alpha).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace render {

struct Picture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  // Its ARGB8888 pixels, kept for the painter's fill shortcuts.
  SDL_Surface* pixels = nullptr;
};

class ImageCache {
 public:
  explicit ImageCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The picture of a PNG (or other SDL_image) file; an empty picture when it cannot be read.
  const Picture& Get(const std::string& file, bool grayed);
  // The picture of pixels someone else owns; remade when `owner` (which keeps the pixels
  // alive) has ended, so a new surface at a reused address is never mistaken for the old one.
  const Picture& FromSurface(SDL_Surface* surface, const std::shared_ptr<const void>& owner, bool grayed);

 private:
  Picture Make(SDL_Surface* surface, bool grayed);

  SDL_Renderer* _renderer;
  struct Lent {
    Picture picture;
    std::weak_ptr<const void> owner;
  };
  static void Free(Picture& picture);

  std::unordered_map<std::string, Picture> _plain;
  std::unordered_map<std::string, Picture> _grayed;
  std::unordered_map<const SDL_Surface*, Lent> _lentPlain;
  std::unordered_map<const SDL_Surface*, Lent> _lentGrayed;
};

}  // namespace render
