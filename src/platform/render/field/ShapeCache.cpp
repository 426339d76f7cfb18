/*
 * Rasterises rounded shapes on the CPU and keeps the resulting textures for reuse. Get folds size,
 * radius, outline and both colours into one key, returns a stored texture on a match, and
 * otherwise paints a surface, uploads it and stores it. The cache owns the textures: a returned
 * pointer lasts only until a later Get empties the cache or the cache is destroyed.
 */
#include "platform/render/field/ShapeCache.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr size_t kMaxEntries = 512;

// Clamps and rounds each channel to 8 bits, so colours that would look the same on screen share a
// key.
uint32_t Pack(base::Color c) {
  auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return ch(c.r) << 24 | ch(c.g) << 16 | ch(c.b) << 8 | ch(c.a);
}

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

// Signed distance from a pixel centre to a rounded box centred at the origin.
float Distance(float x, float y, float halfW, float halfH, float radius) {
  // Negative inside, positive outside. For a 20 x 20 shape with radius 4, the corner pixel at
  // (9.5, 9.5) gives about 0.95 and is empty, while the edge pixel at (9.5, 0.5) gives -0.5 and is
  // fully covered.
  const float qx = std::abs(x) - (halfW - radius);
  const float qy = std::abs(y) - (halfH - radius);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

ShapeCache::~ShapeCache() { Clear(); }

void ShapeCache::Clear() {
  for (auto& [key, texture] : _textures) SDL_DestroyTexture(texture);
  _textures.clear();
}

SDL_Texture* ShapeCache::Get(SDL_Renderer* renderer, int w, int h, int radius, int outline, base::Color fill,
                             base::Color outlineColor) {
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  if (renderer != _renderer) {
    Clear();
    _renderer = renderer;
  }
  uint64_t key = 0xcbf29ce484222325ull;
  for (const uint64_t v : {uint64_t(w), uint64_t(h), uint64_t(radius), uint64_t(outline), uint64_t(Pack(fill)),
                           uint64_t(Pack(outlineColor))}) {
    key = Mix(key, v);
  }
  if (const auto found = _textures.find(key); found != _textures.end()) return found->second;
  // When full, everything is dropped at once instead of tracking use; shapes still needed are made
  // again on their next Get.
  if (_textures.size() >= kMaxEntries) Clear();

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  const float halfW = w / 2.0f, halfH = h / 2.0f;
  const float r = std::clamp(static_cast<float>(radius), 0.0f, std::min(halfW, halfH));
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface row may be longer than its pixels.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < w; ++x) {
      const float d = Distance(x + 0.5f - halfW, y + 0.5f - halfH, halfW, halfH, r);
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      // The same edge test moved inwards by the outline width. With outline 2, d = -0.5 gives 0
      // (outline colour) and d = -3.5 gives 1 (fill); values between blend the two.
      const float inside = outline > 0 ? std::clamp(0.5f - (d + static_cast<float>(outline)), 0.0f, 1.0f) : 1.0f;
      const float cr = outlineColor.r + (fill.r - outlineColor.r) * inside;
      const float cg = outlineColor.g + (fill.g - outlineColor.g) * inside;
      const float cb = outlineColor.b + (fill.b - outlineColor.b) * inside;
      const float ca = (outlineColor.a + (fill.a - outlineColor.a) * inside) * cover;
      auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      row[x] = ch(ca) << 24 | ch(cr) << 16 | ch(cg) << 8 | ch(cb);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  _textures.emplace(key, texture);
  return texture;
}

}  // namespace render
