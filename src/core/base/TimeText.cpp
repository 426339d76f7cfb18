// Time stamps, dates and durations as text. Local time is UTC plus the clock's offset.
#include <algorithm>
#include <cstdio>

#include "core/base/Now.h"
#include "core/base/NumberFormat.h"
#include "core/base/Saturating.h"
#include "core/base/TimeText.h"

namespace Master {
namespace {

// Turns epoch seconds into calendar text and cuts durations into units by integer division. Format
// prints the seconds it is given with no zone of its own, so callers wanting local time add the
// offset first. That addition saturates and Split then clamps, so even an extreme stamp yields a
// printable date.
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
// Unit letters of FormatSeconds.
constexpr const char* s_timeFormatStrList[4] = {"d", "h", "m", "s"};

// Split fills this by position, so the field order matters.
struct DateParts {
  int year;
  unsigned month, day;
  int64_t hour, minute, second;
};

// Calendar dates stay within years -32767..32767; a time beyond shows as that limit.
constexpr int64_t kCalendarLimit = 30000LL * 365 * kDay;

DateParts Split(int64_t secondsOfEpoch) {
  using namespace std::chrono;
  // The clamp must come before the chrono conversion. The limit counts 365-day years, so it spans
  // about 29980 calendar years either side of 1970, inside what year can hold.
  secondsOfEpoch = std::clamp(secondsOfEpoch, -kCalendarLimit, kCalendarLimit);
  const sys_seconds t{seconds{secondsOfEpoch}};
  // floor rounds towards the past, unlike a plain cast, which keeps inDay within 0..86399 before
  // 1970 too: -1 gives 1969-12-31 and 86399, shown as 23:59:59.
  const sys_days dayStart = floor<days>(t);
  const year_month_day ymd{dayStart};
  const int64_t inDay = (t - dayStart).count();
  return {static_cast<int>(ymd.year()),     static_cast<unsigned>(ymd.month()),
          static_cast<unsigned>(ymd.day()), inDay / kHour,
          inDay % kHour / kMinute,          inDay % kMinute};
}

std::string Format(int64_t secondsOfEpoch, char dateSep, char timeSep, bool withTime) {
  const DateParts p = Split(secondsOfEpoch);
  char buffer[64];
  if (withTime) {
    std::snprintf(buffer, sizeof(buffer), "%04d%c%02u%c%02u%c%02lld:%02lld:%02lld", p.year, dateSep, p.month, dateSep,
                  p.day, timeSep, static_cast<long long>(p.hour), static_cast<long long>(p.minute),
                  static_cast<long long>(p.second));
  } else {
    std::snprintf(buffer, sizeof(buffer), "%04d%c%02u%c%02u", p.year, dateSep, p.month, dateSep, p.day);
  }
  return buffer;
}

}  // namespace

int32_t TimeText::UtcOffsetSeconds() { return Now::UtcOffsetSeconds(); }

int64_t TimeText::DateToTimeStamp(std::chrono::sys_seconds utcDate) { return utcDate.time_since_epoch().count(); }
int64_t TimeText::DateToTimeStamp(std::chrono::local_seconds localDate) {
  // Undoes the shift of TimeStampToDate: with an offset of 3600, local 1970-01-01 01:00 gives 0.
  return localDate.time_since_epoch().count() - UtcOffsetSeconds();
}
int64_t TimeText::DateToTimeStampMill(std::chrono::sys_time<std::chrono::milliseconds> utcDate) {
  return utcDate.time_since_epoch().count();
}
int64_t TimeText::DateToTimeStampMill(std::chrono::local_time<std::chrono::milliseconds> localDate) {
  // The offset is in seconds, so it is scaled to milliseconds, widened first so the product is
  // computed in 64 bits.
  return localDate.time_since_epoch().count() - int64_t{UtcOffsetSeconds()} * 1000;
}

std::chrono::local_seconds TimeText::TimeStampToDate(int64_t seconds) {
  return std::chrono::local_seconds{std::chrono::seconds{Saturating::Add(seconds, UtcOffsetSeconds())}};
}

std::string TimeText::TimeStampFormat(int64_t seconds) {
  return Format(Saturating::Add(seconds, UtcOffsetSeconds()), '-', ' ', true);
}
std::string TimeText::TimeStampFormatDate(int64_t seconds) {
  return Format(Saturating::Add(seconds, UtcOffsetSeconds()), '-', ' ', false);
}
std::string TimeText::ConvertTimestampToDateTime(int64_t seconds) { return Format(seconds, '/', ' ', true); }
std::string TimeText::TimeLogStr(int64_t seconds) {
  // Zero is tested before the offset is added, so just the stamp 0 itself gives "0".
  return seconds == 0 ? "0" : Format(Saturating::Add(seconds, UtcOffsetSeconds()), '/', '/', true);
}

// Units are tried from largest to smallest until maxCount are written: 93784 is 1d 2h 3m 4s, and
// with maxCount 3 the seconds are dropped, not rounded.
std::string TimeText::FormatSeconds(int64_t seconds, int maxCount) {
  const int64_t days = seconds / kDay;
  const int64_t hours = seconds % kDay / kHour;
  const int64_t minutes = seconds % kHour / kMinute;
  const int64_t secs = seconds % kMinute;
  std::string text;
  int count = 0;
  if (maxCount > 0 && seconds >= kDay) {
    text += std::to_string(days) + s_timeFormatStrList[0] + " ";
    ++count;
  }
  // A zero unit still shows when the unit just above it is not zero, so 86405 gives "1d 0h 5s":
  // the hours follow the day, while the minutes have zero hours above them.
  if (count < maxCount && (hours > 0 || days > 0)) {
    text += std::to_string(hours) + s_timeFormatStrList[1] + " ";
    ++count;
  }
  if (count < maxCount && (minutes > 0 || hours > 0)) {
    text += std::to_string(minutes) + s_timeFormatStrList[2] + " ";
    ++count;
  }
  if (count < maxCount && (secs > 0 || minutes > 0)) return text + std::to_string(secs) + s_timeFormatStrList[3];
  // Keeps a duration of 0 from giving an empty text.
  if (count == 0 && secs == 0) return std::string("0") + s_timeFormatStrList[3];
  return text;
}

std::string TimeText::FormatSecondsWithDay(int64_t seconds) {
  std::string text;
  if (seconds >= kDay) text = std::to_string(seconds / kDay) + "D ";
  return text + NumberFormat::Padded(seconds % kDay / kHour, 2) + ":" +
         NumberFormat::Padded(seconds % kHour / kMinute, 2) + ":" + NumberFormat::Padded(seconds % kMinute, 2);
}

// Hours are not reduced modulo a day: 90061 gives "25", "01", "01".
void TimeText::FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr, std::string& secStr) {
  hourStr = NumberFormat::Padded(seconds / kHour, 2);
  minStr = NumberFormat::Padded(seconds % kHour / kMinute, 2);
  secStr = NumberFormat::Padded(seconds % kMinute, 2);
}

// Without an hour part the minutes run past 59: 3725 gives "62" and "05".
void TimeText::FormatSeconds(int64_t seconds, std::string& minStr, std::string& secStr) {
  minStr = NumberFormat::Padded(seconds / kMinute, 2);
  secStr = NumberFormat::Padded(seconds % kMinute, 2);
}

}  // namespace Master
