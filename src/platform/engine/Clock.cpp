#include "platform/engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemClock::NowUnixMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff includes daylight saving; the base offset is without it.
  long offset = local.tm_gmtoff;
  if (local.tm_isdst > 0) offset -= 3600;
  return static_cast<int32_t>(offset);
}

}  // namespace engine
