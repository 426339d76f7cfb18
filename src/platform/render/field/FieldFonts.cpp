/*
 * Finds a usable label font and keeps one open handle per pixel size until destruction. Handles
 * stay owned here, so callers must not close them, and they are closed before the library is
 * released.
 */
#include "platform/render/field/FieldFonts.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace render {
namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
};

}  // namespace

// TTF_Init and TTF_Quit are counted, so this pair leaves other users of the library alone.
FieldFonts::FieldFonts() { _ttfStarted = TTF_Init() == 0; }

FieldFonts::~FieldFonts() {
  for (auto& [size, font] : _fonts) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (_ttfStarted) TTF_Quit();
}

_TTF_Font* FieldFonts::Get(int size) {
  if (!_ttfStarted) return nullptr;
  const auto found = _fonts.find(size);
  if (found != _fonts.end()) return found->second;
  TTF_Font* font = nullptr;
  for (const char* file : kFontFiles) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    font = TTF_OpenFont(file, size);
    if (font != nullptr) break;
  }
  // A failed search is stored as nullptr too, so a size without a font does not probe the disk
  // again on later calls.
  _fonts[size] = font;
  return font;
}

}  // namespace render
