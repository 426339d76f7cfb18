// Pictures of small filled-and-outlined shapes (discs and rounded boxes), made once per size
// and colour pair, so a unit costs one texture copy instead of a dozen fills and corner
// copies. Edges are anti-aliased from the shape's distance field. Textures belong to one SDL
// renderer: a frame on another renderer starts the cache afresh.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/base/Color.h"

namespace render {

class ShapeCache {
 public:
  ShapeCache() = default;
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Shapes up to this size (pixels, each side) are cached; larger ones are drawn directly.
  static constexpr int kMaxSide = 160;

  // The texture of a w x h shape with corner `radius`, filled with `fill` inside an outline
  // `outline` pixels wide; nullptr when it cannot be made.
  SDL_Texture* Get(SDL_Renderer* renderer, int w, int h, int radius, int outline, base::Color fill,
                   base::Color outlineColor);
  size_t size() const { return _textures.size(); }

 private:
  void Clear();

  SDL_Renderer* _renderer = nullptr;
  std::unordered_map<uint64_t, SDL_Texture*> _textures;
};

}  // namespace render
