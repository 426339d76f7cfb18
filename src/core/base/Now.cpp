/*
 * Asks for the current Runtime on every call and falls back to a temporary SystemClock, so a
 * Runtime created later takes effect from the next call.
 */
#include "core/base/Now.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"

namespace Master {

int64_t Now::UnixMillis() {
  if (engine::Runtime::HasCurrent()) return engine::Runtime::Current().clock().NowUnixMillis();
  return engine::SystemClock().NowUnixMillis();
}

int32_t Now::UtcOffsetSeconds() {
  if (engine::Runtime::HasCurrent()) return engine::Runtime::Current().clock().UtcOffsetSeconds();
  return engine::SystemClock().UtcOffsetSeconds();
}

}  // namespace Master
