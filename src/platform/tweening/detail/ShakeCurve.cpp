/*
 * Precomputes a shake as a list of offsets and plays it back by linear interpolation. Build draws
 * all the randomness up front, so OffsetAt gives the same offset for the same ratio until the next
 * Build or Clear. The list begins and ends with a zero offset, which brings the shaken value back
 * to where it started.
 */
#include "platform/tweening/detail/ShakeCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tweening::detail {

void ShakeCurve::Build(const ShakeOptions& options, float duration, std::minstd_rand& random) {
  // Vibrato 10 over 0.5 gives 5 segments: four kicks between the two zero ends, fading 0.8, 0.6,
  // 0.4, 0.2. The minimum of 2 leaves room for one kick.
  const int kicks = std::max(2, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * duration)));
  const float spread = std::clamp(options.randomness, 0.0f, 180.0f);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  auto within = [&](float range) { return (unit(random) * 2.0f - 1.0f) * range; };
  constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

  _offsets.clear();
  _offsets.push_back({});
  float yaw = unit(random) * 360.0f;
  float pitch = options.ignoreZ ? 0.0f : within(90.0f);
  for (int i = 1; i < kicks; ++i) {
    if (i > 1) {
      // Each kick heads roughly back the way the last one came; that swing is the vibration.
      yaw += 180.0f + within(spread);
      if (!options.ignoreZ) pitch = std::clamp(-pitch + within(spread * 0.5f), -90.0f, 90.0f);
    }
    const float fade = options.fadeOut ? static_cast<float>(kicks - i) / static_cast<float>(kicks) : 1.0f;
    const float reach = options.mode == ShakeRandomness::Full ? fade * unit(random) : fade;
    const float cp = std::cos(pitch * kRadians);
    // A unit vector, so no component passes 1 and each axis stays within its strength.
    const Vector3 direction{cp * std::cos(yaw * kRadians), cp * std::sin(yaw * kRadians),
                            options.ignoreZ ? 0.0f : std::sin(pitch * kRadians)};
    _offsets.push_back({direction.x * options.strength.x * reach, direction.y * options.strength.y * reach,
                        direction.z * options.strength.z * reach});
  }
  _offsets.push_back({});
}

Vector3 ShakeCurve::OffsetAt(float ratio) const {
  if (_offsets.size() < 2) return {};
  const float segments = static_cast<float>(_offsets.size() - 1);
  const float at = std::clamp(ratio, 0.0f, 1.0f) * segments;
  // At ratio 1 the position equals the segment count; the cap selects the last segment with frac
  // 1, which yields the final zero.
  const size_t i = std::min(static_cast<size_t>(at), _offsets.size() - 2);
  const float frac = at - static_cast<float>(i);
  return _offsets[i] + (_offsets[i + 1] - _offsets[i]) * frac;
}

}  // namespace tweening::detail
