// RGBA colour kept with a path tween for debug drawing.
#pragma once

namespace tweening {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(Color, Color) = default;
};

}  // namespace tweening
