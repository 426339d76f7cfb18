/*
 * Looks up a text run by font and text, renders it on a miss, and stamps it with the current frame
 * number so that the end of a frame can drop what has gone unused.
 */
#include "platform/render/TextCache.h"

#include <SDL_ttf.h>

#include <cstring>

namespace render {

TextCache::~TextCache() {
  for (auto& [key, run] : _runs) {
    if (run.texture != nullptr) SDL_DestroyTexture(run.texture);
  }
}

const TextPicture& TextCache::Get(TTF_Font* font, std::string_view text) {
  static const TextPicture kNone{};
  if (font == nullptr || text.empty()) return kNone;
  // Key: the font's address then the text; reused buffer, so a hit allocates nothing.
  _key.assign(reinterpret_cast<const char*>(&font), sizeof font);
  _key.append(text);
  if (auto found = _runs.find(_key); found != _runs.end()) {
    found->second.lastFrame = _frame;
    return found->second;
  }
  TextPicture run;
  run.lastFrame = _frame;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255})) {
    run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    run.width = surface->w;
    run.height = surface->h;
    if (run.texture != nullptr) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
  }
  // A failed render is stored too, with a null texture, so it is not tried again on every frame.
  return _runs.emplace(_key, run).first->second;
}

void TextCache::EndFrame(uint64_t keepFrames) {
  for (auto it = _runs.begin(); it != _runs.end();) {
    // With 120 frames kept, a run last used in frame 10 survives the end of frame 130 and goes at
    // the end of 131.
    if (_frame - it->second.lastFrame > keepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = _runs.erase(it);
    } else {
      ++it;
    }
  }
  ++_frame;
}

}  // namespace render
