/*
 * Turns draws from the engine's generator into chances, ranges and weighted picks. A weighted pick
 * sums the weights, draws a number from 1 to that total and walks the running sum until it reaches
 * the draw.
 */
#include "core/RandomUtil.h"

#include <limits>

#include "platform/engine/Runtime.h"

namespace Master {
namespace {

constexpr int32_t kChanceSteps = 1000000;
constexpr int32_t kProbTotal = 10000;

}  // namespace

bool RandomUtil::IsInChance(double p) {
  // The negated test also catches NaN, for which each comparison is false.
  if (!(p > 0)) return false;
  if (p >= 1) return true;
  // For p = 0.25 the draw is 0 to 999999 and wins below 250000. A p under one millionth truncates
  // to 0 and does not win.
  return Range(0, kChanceSteps) < static_cast<int32_t>(p * kChanceSteps);
}

int32_t RandomUtil::Range(int32_t min, int32_t max) { return engine::Random::Range(min, max); }
int32_t RandomUtil::FromTo(int32_t min, int32_t max) { return engine::Random::Range(min, max + 1); }
float RandomUtil::FromTo(float min, float max) { return engine::Random::Range(min, max); }
int32_t RandomUtil::sign() { return Range(0, 2) == 0 ? 1 : -1; }
float RandomUtil::value() { return engine::Random::value(); }

int32_t RandomUtil::RandomWeightIndex(const std::vector<int32_t>& array, const char* name) {
  int64_t total = 0;
  // The 64-bit total keeps many large 32-bit weights from overflowing.
  for (int32_t weight : array) total += weight;
  if (total <= 0) {
    if (name) Util::LogDebug(name, "totalKey:" + std::to_string(total));
    return 0;
  }
  const int64_t r = DrawWeight(total);
  int64_t sum = 0;
  int32_t index = 0;
  for (; index < static_cast<int32_t>(array.size()); ++index) {
    sum += array[static_cast<size_t>(index)];
    // Weights {2, 0, 3} total 5: draws 1 and 2 give index 0, draws 3 to 5 give index 2. A zero
    // weight is passed over because it does not raise the sum.
    if (sum >= r) break;
  }
  if (name) {
    std::string weights;
    for (size_t i = 0; i < array.size(); ++i) {
      if (i > 0) weights += ',';
      weights += std::to_string(array[i]);
    }
    // The logged totalKey is the running sum at the chosen index, not the full total.
    Util::LogDebug(name, "randomKey:" + std::to_string(r) + ", totalKey:" + std::to_string(sum) +
                             ",weightArray:" + weights + ",index:" + std::to_string(index));
  }
  return index;
}

int64_t RandomUtil::DrawWeight(int64_t total) {
  // Totals that fit the 32-bit range keep the usual draw, so seeded runs repeat.
  if (total < std::numeric_limits<int32_t>::max()) return Range(1, static_cast<int32_t>(total) + 1);
  return 1 + static_cast<int64_t>(engine::Runtime::Current().random().NextBits() % static_cast<uint64_t>(total));
}

int32_t RandomUtil::RandomWeightValue(const std::vector<int32_t>& array, const char* name) {
  // An empty array gives index 0, for which at() throws std::out_of_range.
  return array.at(static_cast<size_t>(RandomWeightIndex(array, name)));
}

bool RandomUtil::GetRandomProb(int32_t prob, const std::string& key) {
  const int32_t r = Range(1, kProbTotal);
  Util::LogDebug(key + "-RandomProb > ", "几率:" + std::to_string(prob) + " 随机值:" + std::to_string(r) + " 总值" +
                                             std::to_string(kProbTotal));
  return prob >= r;
}

}  // namespace Master
