// Text broken into lines and runs of one face each, measured with SDL2_ttf. A drawing layer
// renders each run's text with its face at (x, baselineY - ascent) and gets exactly the
// layout that sizing used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/TextFormat.h"

namespace uitk {

class FontFace;
class FontLibrary;

struct GlyphRun {
  FontFace* face = nullptr;
  std::string text;  // UTF-8
  float x = 0;       // left edge, in the text field's space
  float y = 0;       // top of the run's face box
  float width = 0;
  float height = 0;  // the face's height (ascent + descent)
  Color color;
  int linkIndex = -1;  // index into TextLayout::links for rich-text links
};

struct TextLine {
  float y = 0;  // top of the line
  float width = 0;
  float height = 0;
  int firstRun = 0;
  int runCount = 0;
};

// A span of styled text: what a rich text field's markup breaks into.
struct TextSpan {
  std::string text;
  Color color;
  bool hasColor = false;
  std::string link;  // rich-text link id ("" = none)
};

struct TextLayout {
  std::vector<GlyphRun> runs;
  std::vector<TextLine> lines;
  std::vector<std::string> links;  // link ids of rich text
  float textWidth = 0;             // widest line
  float textHeight = 0;            // all lines
  int fontSize = 0;                // after shrinking

  // Lays `spans` out with `format`. wrapWidth <= 0: no wrapping (lines break at '\n' only).
  // boxWidth/boxHeight place lines for alignment (0: the text's own size).
  static TextLayout Build(FontLibrary& fonts, const std::string& defaultFont, const std::vector<TextSpan>& spans,
                          const TextFormat& format, float wrapWidth, bool singleLine, float boxWidth, float boxHeight);
};

}  // namespace uitk
