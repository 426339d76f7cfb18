/*
 * Advances integer tick clocks once per frame and derives the readings in seconds from them;
 * TakeFixedSteps then turns accumulated scaled time into whole fixed steps.
 */
#include "platform/engine/detail/TimeState.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TimeState::AdvanceFrame(Ticks unscaled) {
  const Ticks step = std::max<Ticks>(unscaled, 0);
  const Ticks scaled = timeScale == 1.0f ? step : std::llround(static_cast<double>(step) * timeScale);
  // Both deltas need the counters as they were before this frame.
  unscaledDeltaTime = DeltaSeconds(unscaledTicks, unscaledTicks + step);
  deltaTime = DeltaSeconds(scaledTicks, scaledTicks + scaled);
  unscaledTicks += step;
  scaledTicks += scaled;
  time = SecondsFromTicks(scaledTicks);
  unscaledTime = SecondsFromTicks(unscaledTicks);
  realtime = unscaledTime;
  ++frameCount;
  fixedAccumulatorTicks += std::min(scaled, maximumTicks(maximumDeltaTime));
}

int32_t TimeState::TakeFixedSteps() {
  const Ticks step = std::max<Ticks>(fixedTicks(fixedDeltaTime), 1);
  const Ticks due = fixedAccumulatorTicks / step;
  // With 14,112,000-tick steps (0.02 s), 35,280,000 ticks give 2 steps and leave 7,056,000 for
  // later frames.
  fixedAccumulatorTicks -= due * step;
  return static_cast<int32_t>(due);
}

}  // namespace engine
