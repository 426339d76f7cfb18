// Colours given as 0..255 channels, turned into the engine's 0..1 colour.
#pragma once

#include <cstdint>

#include "platform/base/Color.h"

namespace engine {

using base::Color;

constexpr Color Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
