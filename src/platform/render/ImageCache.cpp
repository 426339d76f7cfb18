/*
 * Turns image files and borrowed surfaces into textures, each with its own ARGB8888 pixel copy,
 * and keeps them in maps split by plain and grayed look. Get() and FromSurface() look there first
 * and call Make() when they need a new picture. The cache owns the textures and copies, so the
 * renderer has to outlive it.
 */
#include "platform/render/ImageCache.h"

#include <SDL_image.h>

#include "platform/render/Painter.h"

namespace render {

void ImageCache::Free(Picture& picture) {
  if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
  if (picture.pixels != nullptr) SDL_FreeSurface(picture.pixels);
  // Cleared so that the entry can be filled again without its old pointers being freed twice.
  picture = {};
}

ImageCache::~ImageCache() {
  for (auto* map : {&_plain, &_grayed}) {
    for (auto& [key, picture] : *map) Free(picture);
  }
  for (auto* map : {&_lentPlain, &_lentGrayed}) {
    for (auto& [key, lent] : *map) Free(lent.picture);
  }
}

Picture ImageCache::Make(SDL_Surface* surface, bool grayed) {
  // The conversion makes a separate copy, so graying leaves the caller's surface alone, and it
  // fixes the layout the shifts below rely on: alpha in the top byte, then red, green and blue.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (pixels == nullptr) return {};
  if (grayed && SDL_LockSurface(pixels) == 0) {
    for (int y = 0; y < pixels->h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
      for (int x = 0; x < pixels->w; ++x) {
        const uint32_t p = row[x];
        const base::Color g =
            Grayed({static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
                    static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>(p >> 24) / 255.0f});
        const Rgba8 k = Rgba8::From(g);
        row[x] = (static_cast<uint32_t>(k.a) << 24) | (static_cast<uint32_t>(k.r) << 16) |
                 (static_cast<uint32_t>(k.g) << 8) | k.b;
      }
    }
    SDL_UnlockSurface(pixels);
  }
  Picture picture{SDL_CreateTextureFromSurface(_renderer, pixels), pixels->w, pixels->h, pixels};
  if (picture.texture != nullptr) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  return picture;
}

const Picture& ImageCache::Get(const std::string& file, bool grayed) {
  auto& map = grayed ? _grayed : _plain;
  if (auto found = map.find(file); found != map.end()) return found->second;
  Picture picture;
  if (SDL_Surface* surface = IMG_Load(file.c_str())) {
    picture = Make(surface, grayed);
    SDL_FreeSurface(surface);
  }
  // A failed load is stored too, as an empty picture, so the file is not tried again.
  return map.emplace(file, picture).first->second;
}

const Picture& ImageCache::FromSurface(SDL_Surface* surface, const std::shared_ptr<const void>& owner, bool grayed) {
  static const Picture kNone{};
  if (surface == nullptr) return kNone;
  auto& map = grayed ? _lentGrayed : _lentPlain;
  Lent& lent = map[surface];
  // A null texture means a new entry or an earlier failure of Make(), which is therefore retried
  // on the next call.
  if (lent.picture.texture == nullptr || lent.owner.expired() || lent.owner.lock() != owner) {
    Free(lent.picture);
    lent.picture = Make(surface, grayed);
    lent.owner = owner;
  }
  return lent.picture;
}

}  // namespace render
