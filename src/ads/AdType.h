// What happened to an ad at a position, as told to the position's listeners.
#pragma once

#include <cstdint>

namespace sdk::ad {

enum class AdType : int32_t {
  AdShow = 0,
  AdReward = 1,
  AdClose = 2,
  AdFail = 3,
  AdClick = 4,
};

}  // namespace sdk::ad
