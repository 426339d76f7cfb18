// The fonts the toolkit measures (and a drawing layer draws) with: names mapped to files,
// opened through SDL2_ttf per (file, size, bold) and cached. A glyph the chosen font lacks
// comes from the first fallback font that has it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace uitk {

// One opened font at one pixel size; the drawing layer renders runs with handle().
class FontFace {
 public:
  FontFace(std::string file, int size, bool bold, _TTF_Font* font, bool syntheticBold);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  _TTF_Font* handle() const { return _font; }
  const std::string& file() const { return _file; }
  int size() const { return _size; }
  bool bold() const { return _bold; }
  // The bold look comes from the renderer's style flag, not from a bold file.
  bool syntheticBold() const { return _syntheticBold; }
  int ascent() const;
  int descent() const;
  int lineSkip() const;
  bool HasGlyph(uint32_t codepoint) const;
  // Width in pixels of UTF-8 text as SDL2_ttf lays it out.
  int MeasureWidth(std::string_view utf8) const;

 private:
  std::string _file;
  int _size;
  bool _bold;
  bool _syntheticBold;
  _TTF_Font* _font;
};

class FontLibrary {
 public:
  // Initialises SDL2_ttf (no video needed) and registers the default fonts that exist:
  // "DejaVuSans" (with its bold file) and "WenQuanYi Micro Hei", the latter as fallback.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static constexpr std::string_view kDefaultLatin = "DejaVuSans";
  static constexpr std::string_view kDefaultChinese = "WenQuanYi Micro Hei";

  // boldFile empty: bold is drawn from the regular file with the bold style.
  void RegisterFont(std::string name, std::string file, std::string boldFile = {});
  bool HasFont(std::string_view name) const;
  // Fonts asked in turn for glyphs the main font lacks.
  void SetFallbackFonts(std::vector<std::string> names) { _fallbacks = std::move(names); }
  const std::vector<std::string>& fallbackFonts() const { return _fallbacks; }

  // The face of a registered font (the first registered font for an unknown name); nullptr
  // when no font file can be opened. An unopenable file is reported once.
  FontFace* GetFace(std::string_view name, int size, bool bold);
  // The face that draws `codepoint`: the main one if it has the glyph, else a fallback that
  // has it, else the main one (which draws its missing-glyph box).
  FontFace* FaceForGlyph(FontFace* main, std::string_view fontName, uint32_t codepoint);

 private:
  struct Entry {
    std::string file;
    std::string boldFile;
  };
  std::map<std::string, Entry, std::less<>> _fonts;
  std::vector<std::string> _registrationOrder;
  std::vector<std::string> _fallbacks;
  std::map<std::string, std::unique_ptr<FontFace>, std::less<>> _faces;  // key: file|size|bold
  std::map<std::string, bool, std::less<>> _reported;
};

}  // namespace uitk
