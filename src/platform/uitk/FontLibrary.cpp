/*
 * Turns a font name, size and weight into an opened SDL2_ttf face. Registration only records file
 * paths; GetFace opens a file on first demand and caches the result, and FaceForGlyph goes through
 * GetFace again for each fallback it tries. The library owns the faces, so the raw pointers it
 * hands out stay valid until it is destroyed.
 */
#include "platform/uitk/FontLibrary.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "platform/uitk/Log.h"

namespace uitk {

FontFace::FontFace(std::string file, int size, bool bold, _TTF_Font* font, bool syntheticBold)
    : _file(std::move(file)), _size(size), _bold(bold), _syntheticBold(syntheticBold), _font(font) {}

FontFace::~FontFace() {
  if (_font != nullptr) TTF_CloseFont(_font);
}

int FontFace::ascent() const { return TTF_FontAscent(_font); }
int FontFace::descent() const { return TTF_FontDescent(_font); }
int FontFace::lineSkip() const { return TTF_FontLineSkip(_font); }
bool FontFace::HasGlyph(uint32_t codepoint) const { return TTF_GlyphIsProvided32(_font, codepoint) != 0; }

int FontFace::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  // The copy supplies the terminating NUL that a string_view does not guarantee.
  const std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(_font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

FontLibrary::FontLibrary() {
  TTF_Init();
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  const std::string dejavuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  const std::string wqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  std::error_code ec;
  if (std::filesystem::exists(dejavu, ec)) {
    RegisterFont(std::string(kDefaultLatin), dejavu, std::filesystem::exists(dejavuBold, ec) ? dejavuBold : "");
  }
  if (std::filesystem::exists(wqy, ec)) {
    RegisterFont(std::string(kDefaultChinese), wqy);
    _fallbacks.push_back(std::string(kDefaultChinese));
  }
}

FontLibrary::~FontLibrary() {
  // Faces must be closed while SDL2_ttf is still running; left to member destruction, they would
  // close after TTF_Quit.
  _faces.clear();
  TTF_Quit();
}

void FontLibrary::RegisterFont(std::string name, std::string file, std::string boldFile) {
  // Registering a known name again replaces its files but keeps its place in the order, which
  // decides the font used for unknown names.
  if (_fonts.find(name) == _fonts.end()) _registrationOrder.push_back(name);
  _fonts[std::move(name)] = Entry{std::move(file), std::move(boldFile)};
}

bool FontLibrary::HasFont(std::string_view name) const { return _fonts.find(name) != _fonts.end(); }

FontFace* FontLibrary::GetFace(std::string_view name, int size, bool bold) {
  auto it = _fonts.find(name);
  if (it == _fonts.end()) {
    if (_registrationOrder.empty()) return nullptr;
    it = _fonts.find(_registrationOrder.front());
  }
  const Entry& entry = it->second;
  const bool synthetic = bold && entry.boldFile.empty();
  const std::string& file = bold && !entry.boldFile.empty() ? entry.boldFile : entry.file;
  if (size < 1) size = 1;
  // The key holds the file, not the name, so two names for one file share a face. Bold at size 16
  // without a bold file gives "<regular file>|16|b", apart from the plain "|16|r", because the
  // style set below belongs to the opened font.
  std::string key = file;
  key += '|';
  key += std::to_string(size);
  key += bold ? "|b" : "|r";
  if (auto face = _faces.find(key); face != _faces.end()) return face->second.get();
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) {
    // Only the message is suppressed after the first failure; each later call tries to open the
    // file again.
    if (!_reported[file]) {
      _reported[file] = true;
      Log(LogLevel::Error,
          "font '" + std::string(it->first) + "' cannot be opened from " + file + ": " + TTF_GetError());
    }
    return nullptr;
  }
  if (synthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  auto made = std::make_unique<FontFace>(file, size, bold, font, synthetic);
  FontFace* result = made.get();
  _faces.emplace(std::move(key), std::move(made));
  return result;
}

FontFace* FontLibrary::FaceForGlyph(FontFace* main, std::string_view fontName, uint32_t codepoint) {
  // ASCII stays with the main face even when it lacks the glyph.
  if (main == nullptr || codepoint < 0x80 || main->HasGlyph(codepoint)) return main;
  for (const std::string& fallback : _fallbacks) {
    if (fallback == fontName) continue;
    FontFace* face = GetFace(fallback, main->size(), main->bold());
    if (face != nullptr && face->HasGlyph(codepoint)) return face;
  }
  return main;
}

}  // namespace uitk
