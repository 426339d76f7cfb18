// Frame time of the current Runtime. Headless runs advance by the delta passed to Step;
// timeScale scales deltaTime and time only. The clocks behind these readings are whole ticks
// (detail/TimeTicks.h), so 180 frames of 1.0f / 60 read exactly 3 seconds.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled frame delta; inside FixedUpdate, the fixed delta.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  // Unscaled seconds since the Runtime started (simulated in headless runs).
  static float realtimeSinceStartup();
  static float timeScale();
  static void timeScale(float scale);
  static int32_t frameCount();
  static float fixedDeltaTime();
  static void fixedDeltaTime(float seconds);
};

}  // namespace engine
