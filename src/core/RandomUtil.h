// Random choices over the engine's one seedable generator: chances, ranges,
// weighted picks (optionally logged under a name) and an in-place derangement shuffle.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Util.h"
#include "platform/engine/Random.h"

namespace Master {

class RandomUtil {
 public:
  template <class T>
  using Weight = std::function<int32_t(const T&)>;
  template <class T>
  using WeightD = std::function<double(const T&)>;
  template <class T>
  using WeightArray = std::function<std::vector<int32_t>(const T&)>;

  // p <= 0 (or NaN) never, p >= 1 always, else in steps of one millionth.
  static bool IsInChance(double p);
  // Integer in [min, max).
  static int32_t Range(int32_t min, int32_t max);
  // Integer in [min, max].
  static int32_t FromTo(int32_t min, int32_t max);
  // Float in [min, max].
  static float FromTo(float min, float max);
  // +1 or -1.
  static int32_t sign();
  // Float in [0, 1].
  static float value();

  template <class T>
  static T RandomAorB(T a, T b) {
    return sign() == 1 ? std::move(a) : std::move(b);
  }

  // A uniformly chosen element; throws std::out_of_range for an empty list.
  template <class T>
  static const T& ArrayRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RandomUtil::ArrayRandom of an empty list");
    return list[static_cast<size_t>(Range(0, static_cast<int32_t>(list.size())))];
  }

  // Index drawn with probability proportional to its weight; 0 when the total is not positive.
  // A non-null name logs the draw under that tag.
  static int32_t RandomWeightIndex(const std::vector<int32_t>& array, const char* name = nullptr);
  static int32_t RandomWeightValue(const std::vector<int32_t>& array, const char* name = nullptr);

  template <class R>
  static R GetRandomByWeight(const std::vector<int32_t>& weightArray, const std::vector<R>& ratioArray,
                             const char* name = nullptr) {
    return ratioArray.at(static_cast<size_t>(RandomWeightIndex(weightArray, name)));
  }

  // The element chosen with probability proportional to weight(element); T{} when the total is not positive.
  template <class T>
  static T GetRandomByWeight(const std::vector<T>& list, const Weight<T>& weight, const char* name = nullptr);

  // From the last element back, the first whose threshold is <= condition; else the first element.
  template <class T>
  static T GetSuitData(const std::vector<T>& list, const WeightD<T>& conditionFun, double condition,
                       const char* name = nullptr) {
    (void)name;
    for (size_t i = list.size(); i-- > 0;) {
      if (conditionFun(list[i]) <= condition) return list[i];
    }
    return list.empty() ? T{} : list.front();
  }

  template <class T, class R>
  static R GetRandomByWeight(const std::vector<T>& list, const WeightD<T>& conditionFun,
                             const WeightArray<T>& conditionArrayFun, const std::vector<R>& ratioArray,
                             double condition, const char* name = nullptr) {
    const T suit = GetSuitData(list, conditionFun, condition, name);
    return GetRandomByWeight(conditionArrayFun(suit), ratioArray, name);
  }

  // In place; every element changes place when there are at least two.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t i = list.size(); i-- > 0;) {
      const size_t j = i == 0 ? 0 : static_cast<size_t>(Range(0, static_cast<int32_t>(i)));
      std::swap(list[i], list[j]);
    }
  }

  // True when prob >= a draw from 1 .. 9999; logged under key + "-RandomProb > ".
  static bool GetRandomProb(int32_t prob, const std::string& key);

  // A draw in [1, total] for a positive total of any size.
  static int64_t DrawWeight(int64_t total);
};

template <class T>
T RandomUtil::GetRandomByWeight(const std::vector<T>& list, const Weight<T>& weight, const char* name) {
  int64_t total = 0;
  for (const T& element : list) total += weight(element);
  if (total <= 0) {
    if (name) Util::LogDebug(name, "totalWeight:" + std::to_string(total));
    return T{};
  }
  const int64_t r = DrawWeight(total);
  int64_t sum = 0;
  for (const T& element : list) {
    sum += weight(element);
    if (sum >= r) {
      if (name) {
        Util::LogDebug(name, "randomKey:" + std::to_string(r) + ", totalKey:" + std::to_string(sum) +
                                 ", totalWeight:" + std::to_string(total));
      }
      return element;
    }
  }
  return T{};
}

}  // namespace Master
