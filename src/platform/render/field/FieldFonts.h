// The label font of the field (DejaVu Sans Bold from the system's font folders), opened per
// pixel size on first use.
#pragma once

#include <map>

struct _TTF_Font;

namespace render {

class FieldFonts {
 public:
  FieldFonts();
  ~FieldFonts();
  FieldFonts(const FieldFonts&) = delete;
  FieldFonts& operator=(const FieldFonts&) = delete;

  // nullptr when no font file can be opened (labels are then left out).
  _TTF_Font* Get(int size);

 private:
  bool _ttfStarted = false;
  std::map<int, _TTF_Font*> _fonts;
};

}  // namespace render
