// The runtime's frame clock values read by Time.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  // Fixed steps per frame are capped by this much scaled time.
  float maximumDeltaTime = 1.0f / 3.0f;
  double fixedAccumulator = 0;
  int32_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
