// 64-bit integer arithmetic that stops at the type's limits instead of overflowing.
#pragma once

#include <cstdint>
#include <limits>

namespace Master::Saturating {

// Overflow is detected by compiler builtins, so the wrapped result is never used; the sign of b
// then tells which limit was passed.
inline constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

constexpr int64_t Add(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? kMax : kMin;
  return out;
}

constexpr int64_t Sub(int64_t a, int64_t b) {
  int64_t out = 0;
  // Taking away a negative b can only overflow upwards, the reverse of Add.
  if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? kMax : kMin;
  return out;
}

// Negating kMin would overflow, so it maps to kMax.
constexpr int64_t Abs(int64_t a) { return a == kMin ? kMax : (a < 0 ? -a : a); }

constexpr int32_t Increment(int32_t a) { return a == std::numeric_limits<int32_t>::max() ? a : a + 1; }

}  // namespace Master::Saturating
