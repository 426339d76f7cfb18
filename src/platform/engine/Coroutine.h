// Handle of a started routine, for StopCoroutine.
#pragma once

#include <cstdint>

namespace engine {

struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
