// Textures of drawn text runs, white, so one texture serves every colour (tinted when drawn).
// A run not drawn for a while is dropped at the end of a frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace render {

struct TextPicture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  uint64_t lastFrame = 0;
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The run drawn with `font` (anti-aliased); empty when the text is empty or cannot be drawn.
  const TextPicture& Get(TTF_Font* font, std::string_view text);
  // Drops runs unused for `keepFrames` frames and starts the next frame.
  void EndFrame(uint64_t keepFrames = 120);
  size_t size() const { return _runs.size(); }

 private:
  SDL_Renderer* _renderer;
  uint64_t _frame = 0;
  std::string _key;
  std::unordered_map<std::string, TextPicture> _runs;
};

}  // namespace render
