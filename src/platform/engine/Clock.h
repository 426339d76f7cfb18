// The wall clock and device time zone, injectable so tests control "now" and midnight.
// SystemClock reads the real clock; ManualClock is set by hand.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the Unix epoch.
  virtual int64_t NowUnixMillis() const = 0;
  // The device time zone's base (standard-time) offset from UTC, positive east.
  virtual int32_t UtcOffsetSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  int64_t NowUnixMillis() const override;
  int32_t UtcOffsetSeconds() const override;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t unixMillis = 0, int32_t utcOffsetSeconds = 0)
      : now_(unixMillis), offset_(utcOffsetSeconds) {}
  int64_t NowUnixMillis() const override { return now_; }
  int32_t UtcOffsetSeconds() const override { return offset_; }
  void Set(int64_t unixMillis) { now_ = unixMillis; }
  void Advance(int64_t millis) { now_ += millis; }
  void SetUtcOffset(int32_t seconds) { offset_ = seconds; }

 private:
  int64_t now_;
  int32_t offset_;
};

}  // namespace engine
