#include "platform/engine/RandomGenerator.h"

namespace engine {

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // span <= 2^32, so the modulo bias is below 2^-32.
  return static_cast<int32_t>(min + static_cast<int64_t>(NextBits() % span));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomGenerator::Value() {
  // 24 bits over 2^24 - 1 steps reaches both ends exactly.
  constexpr float kSteps = 16777215.0f;
  return static_cast<float>(NextBits() >> 40) / kSteps;
}

}  // namespace engine
