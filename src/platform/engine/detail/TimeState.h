// The runtime's frame clock. The clocks are whole ticks; the readings Time hands out are
// derived from them each frame, so nothing drifts however long a run lasts.
#pragma once

#include <cstdint>

#include "platform/engine/detail/TimeTicks.h"

namespace engine {

struct TimeState {
  Ticks scaledTicks = 0;
  Ticks unscaledTicks = 0;
  Ticks fixedAccumulatorTicks = 0;

  // Readings of the clocks above, in seconds.
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;

  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  // Fixed steps per frame are capped by this much scaled time.
  float maximumDeltaTime = 1.0f / 3.0f;
  int32_t frameCount = 0;
  bool inFixedStep = false;

  SecondsToTicks frameTicks;
  SecondsToTicks fixedTicks;
  SecondsToTicks maximumTicks;

  // Moves the clocks by one frame of `unscaled` ticks, refreshes the readings and adds the
  // frame's scaled time, at most maximumDeltaTime, to the fixed-step accumulator.
  void AdvanceFrame(Ticks unscaled);
  // The fixed steps now due, taken out of the accumulator.
  int32_t TakeFixedSteps();
};

}  // namespace engine
