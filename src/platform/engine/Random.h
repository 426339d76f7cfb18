// The engine's one seedable random generator (owned by the current Runtime).
// The mapping from raw bits to ranges is our own, so a seeded run is reproducible everywhere.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Integer in [min, max); min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
};

}  // namespace engine
