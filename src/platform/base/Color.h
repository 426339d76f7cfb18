// An RGBA colour, each channel 0..1; white unless given.
#pragma once

namespace base {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace base
