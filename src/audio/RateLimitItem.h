// Rate-limit bookkeeping of one key (a sound or a vibration): how many requests still count
// against the limit, and the clock that releases one of them every `duration` seconds.
#pragma once

#include <cstdint>

namespace Master {

struct RateLimitItem {
  float passTime = 0;
  int32_t count = 0;
  float duration = 0;
  int32_t limit = 0;

  // Adds the frame time; a full duration releases one counted request (never below 0).
  void Tick(float dt) {
    passTime += dt;
    if (passTime < duration) return;
    passTime = 0;
    if (count > 0) --count;
  }
};

using LimitSoundItem = RateLimitItem;
using LimitVibrateItem = RateLimitItem;

}  // namespace Master
