// The seedable generator behind Random: 64-bit Mersenne Twister with our own range mapping.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  uint64_t NextBits() { return engine_(); }
  int32_t Range(int32_t min, int32_t max);
  float Range(float min, float max);
  float Value();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
