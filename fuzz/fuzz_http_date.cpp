// HTTP Date header values: what is accepted is exactly the IMF-fixdate of the time it gives.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/SPlayerComponent.h"

namespace {

// Formats seconds since 1970 as an HTTP date without using the parser under test, so the fuzz
// target can compare whole texts. A wrong weekday or a missing leading zero in accepted text
// therefore shows up as a mismatch.
std::string ImfFixdate(int64_t seconds) {
  using namespace std::chrono;
  static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const sys_seconds t{std::chrono::seconds{seconds}};
  // floor rounds down even before 1970, which keeps the time of day from going negative: -1 gives
  // 31 Dec 1969, 23:59:59.
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<std::chrono::seconds> time{t - day};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s, %02u %s %04d %02d:%02d:%02d GMT", kWeekdays[weekday{day}.c_encoding()],
                static_cast<unsigned>(ymd.day()), kMonths[static_cast<unsigned>(ymd.month()) - 1],
                static_cast<int>(ymd.year()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto seconds = Master::SPlayerComponent::ParseHttpDate(text);
  if (!seconds) return 0;
  // A leap second reads as the next minute's first second.
  const bool leap = text.substr(23, 2) == "60";
  std::string expected(text);
  // For 23:59:60 the parser gives 00:00:00 of the next day; one second less formats as 23:59:59,
  // which matches the text edited here.
  if (leap) expected.replace(23, 2, "59");
  if (ImfFixdate(*seconds - (leap ? 1 : 0)) != expected) __builtin_trap();
  return 0;
}
