// One finger on the screen. Positions are screen pixels, origin bottom-left, y up.
#pragma once

#include <cstdint>

#include "platform/base/Vector2.h"

namespace engine {

using base::Vector2;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int32_t tapCount = 1;
};

}  // namespace engine
