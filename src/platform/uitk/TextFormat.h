// How a text field's text looks: font, size, colour, weight, alignment, spacing and outline.
#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/uitk/FieldTypes.h"

namespace uitk {

using base::Color;

struct TextFormat {
  std::string font;  // a name of the font library; empty = the config's default font
  int size = 24;
  Color color{0, 0, 0, 1};
  bool bold = false;
  bool italic = false;
  bool underline = false;
  AlignType align = AlignType::Left;
  VertAlignType verticalAlign = VertAlignType::Top;
  float lineSpacing = 3;    // extra pixels between lines
  float letterSpacing = 0;  // extra pixels after each character
  float outline = 0;        // outline width in pixels (0 = none)
  Color outlineColor{0, 0, 0, 1};

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace uitk
