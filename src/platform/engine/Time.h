// Frame time of the current Runtime. Headless runs advance by the delta passed to Step;
// timeScale scales deltaTime and time only.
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
