// The persistent part of the game calendar and its stored form: Base64 of the text
// "time,createTime,playTime,loginTime" as decimal integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Master {

struct StoredGameTimeData;

struct GameTimeData {
  // The clock's floor: no trusted time is earlier.
  static constexpr int64_t kInitialTime = 1555100000;
  static constexpr const char* kDefaultText = "1555100000,0,0,0";
  // Times outside 2000-01-01 .. 2200-01-01 UTC are not believed: far enough from the int64
  // limits that sums and differences of two of them cannot overflow.
  static constexpr int64_t kMinSaneTime = 946684800;
  static constexpr int64_t kMaxSaneTime = 7258118400;
  static constexpr int64_t kMaxPlayTime = kMaxSaneTime - kMinSaneTime;

  static constexpr bool IsSaneTime(int64_t t) { return t >= kMinSaneTime && t <= kMaxSaneTime; }

  int64_t time = kInitialTime;
  int64_t createTime = 0;
  int64_t playTime = 0;
  int64_t loginTime = 0;

  std::string ToText() const;
  // Fewer than four fields give the initial record; nullopt when a field is not an integer.
  static std::optional<GameTimeData> FromText(std::string_view text);
  // An empty stored value is the initial record.
  static StoredGameTimeData FromStored(std::string_view stored);
  std::string ToStored() const;

  // `time` a sane time, `createTime` 0 or a sane time, `playTime` in 0 .. kMaxPlayTime.
  // `loginTime` is only carried, so any value is kept.
  bool IsSane() const;

  friend bool operator==(const GameTimeData&, const GameTimeData&) = default;
};

// The record read from the store, or why there is none.
struct StoredGameTimeData {
  std::optional<GameTimeData> data;
  std::string error;
};

}  // namespace Master
