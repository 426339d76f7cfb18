// What an observer draws with: the target's painter and the caches of pictures and text.
#pragma once

#include <cstdint>

#include "platform/render/ImageCache.h"
#include "platform/render/Painter.h"
#include "platform/render/TextCache.h"

namespace render {

struct Frame {
  Painter& painter;
  ImageCache& images;
  TextCache& texts;
  int width;
  int height;
  uint64_t number;  // 0 for the first frame
};

}  // namespace render
