// Frame time in whole ticks, so sums of frame deltas are exact.
// A tick is 1/705'600'000 s: common frame rates (24, 25, 30, 48, 50, 60, 90, 100, 120, 144,
// 240, 1000 per second) are whole numbers of ticks.
#pragma once

#include <cstdint>

namespace engine {

using Ticks = int64_t;

inline constexpr Ticks kTicksPerSecond = 705'600'000;

// Reads a float of seconds as the simplest fraction it stands for (1.0f / 60 is 1/60 s);
// when that fraction is no whole number of ticks, the nearest tick. Negative reads as 0.
Ticks TicksFromSeconds(float seconds);

// TicksFromSeconds that remembers its last answer: a frame loop passes the same value each frame.
class SecondsToTicks {
 public:
  Ticks operator()(float seconds) {
    if (seconds != seconds_) {
      seconds_ = seconds;
      ticks_ = TicksFromSeconds(seconds);
    }
    return ticks_;
  }

 private:
  float seconds_ = 0;
  Ticks ticks_ = 0;
};

double SecondsFromTicks(Ticks ticks);

// The seconds from `from` to `to`, as a whole number of 2^-18 s steps: float and double sums
// of consecutive deltas stay exact (below 64 s in float), and a timer of 1 s fires on the
// frame that reaches it.
float DeltaSeconds(Ticks from, Ticks to);

}  // namespace engine
