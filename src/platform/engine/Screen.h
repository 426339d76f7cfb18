// The screen the game draws to: size in pixels, density, sleep time-out. Headless runs keep
// a portrait phone screen (1080 x 1920) unless told otherwise; the window sets its own size.
#pragma once

#include <cstdint>

namespace engine {

struct ScreenState {
  int32_t width = 1080;
  int32_t height = 1920;
  float dpi = 420;
  int32_t sleepTimeout = -2;
};

// Values of Screen::sleepTimeout.
struct SleepTimeout {
  static constexpr int32_t NeverSleep = -1;
  static constexpr int32_t SystemSetting = -2;
};

class Screen {
 public:
  static int32_t width();
  static int32_t height();
  static float dpi();
  static int32_t sleepTimeout();
  static void sleepTimeout(int32_t value);
  // Sizes below one pixel are refused.
  static void SetResolution(int32_t width, int32_t height);
};

}  // namespace engine
