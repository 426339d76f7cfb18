// The persistent part of the game calendar and its stored text form:
// "time,createTime,playTime,loginTime" as decimal integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Master {

struct GameTimeData {
  // The clock's floor: no trusted time is earlier.
  static constexpr int64_t kInitialTime = 1555100000;
  static constexpr const char* kDefaultText = "1555100000,0,0,0";

  int64_t time = kInitialTime;
  int64_t createTime = 0;
  int64_t playTime = 0;
  int64_t loginTime = 0;

  std::string ToText() const;
  // Fewer than four fields give the initial record; nullopt when a field is not an integer.
  static std::optional<GameTimeData> FromText(std::string_view text);

  friend bool operator==(const GameTimeData&, const GameTimeData&) = default;
};

}  // namespace Master
