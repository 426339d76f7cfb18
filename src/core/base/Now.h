// "Now" for the framework: the running engine's clock, or the system clock when no Runtime exists.
#pragma once

#include <cstdint>

namespace Master {

class Now {
 public:
  static int64_t UnixMillis();
  static int64_t UnixSeconds() { return UnixMillis() / 1000; }
  // The clock's time-zone offset from UTC, seconds.
  static int32_t UtcOffsetSeconds();
};

}  // namespace Master
