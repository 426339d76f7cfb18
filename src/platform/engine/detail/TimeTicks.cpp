#include "platform/engine/detail/TimeTicks.h"

#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

struct Fraction {
  int64_t p;
  int64_t q;
};

// Longer than any run; keeps tick arithmetic far from overflow.
constexpr float kMaxSeconds = 1e9f;

// The fraction with the smallest denominator in [lo, hi], 0 < lo <= hi (continued fractions).
std::optional<Fraction> SimplestIn(long double lo, long double hi, int depth) {
  const long double whole = std::floor(lo);
  if (whole > static_cast<long double>(kTicksPerSecond)) return std::nullopt;
  if (whole == lo) return Fraction{static_cast<int64_t>(whole), 1};
  if (whole + 1 <= hi) return Fraction{static_cast<int64_t>(whole) + 1, 1};
  if (depth == 0) return std::nullopt;
  const std::optional<Fraction> rest = SimplestIn(1 / (hi - whole), 1 / (lo - whole), depth - 1);
  if (!rest || rest->p > kTicksPerSecond) return std::nullopt;
  // whole + 1 / (p / q) = (whole * p + q) / p
  return Fraction{static_cast<int64_t>(whole) * rest->p + rest->q, rest->p};
}

// 2^18 / kTicksPerSecond reduced: grid steps are kGridTicks ticks per kGridSteps steps.
constexpr int64_t kGridSteps = 512;
constexpr int64_t kGridTicks = 1'378'125;
static_assert(kTicksPerSecond * kGridSteps == kGridTicks * (int64_t{1} << 18));

int64_t GridSteps(Ticks ticks) {
  const int64_t whole = ticks / kGridTicks;
  const int64_t rest = ticks % kGridTicks;
  return whole * kGridSteps + (rest * kGridSteps * 2 + kGridTicks) / (kGridTicks * 2);
}

}  // namespace

Ticks TicksFromSeconds(float seconds) {
  if (!(seconds > 0)) return 0;
  if (seconds > kMaxSeconds) seconds = kMaxSeconds;
  const long double x = seconds;
  // Every real in [lo, hi] rounds to `seconds`.
  const long double lo = (x + std::nextafter(seconds, 0.0f)) / 2;
  const long double hi = (x + std::nextafter(seconds, std::numeric_limits<float>::infinity())) / 2;
  const std::optional<Fraction> f = SimplestIn(lo, hi, 40);
  if (f && f->q <= kTicksPerSecond && kTicksPerSecond % f->q == 0 &&
      static_cast<float>(static_cast<long double>(f->p) / f->q) == seconds) {
    return f->p * (kTicksPerSecond / f->q);
  }
  return std::llround(x * kTicksPerSecond);
}

double SecondsFromTicks(Ticks ticks) { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }

float DeltaSeconds(Ticks from, Ticks to) {
  const int64_t steps = GridSteps(to) - GridSteps(from);
  return static_cast<float>(std::ldexp(static_cast<double>(steps), -18));
}

}  // namespace engine
