// Dates and durations as text. Local time is UTC plus the clock's time-zone offset (see Now).
// Times beyond the calendar's range show as its limit instead of wrapping.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Master {

class TimeText {
 public:
  static int32_t UtcOffsetSeconds();
  static int64_t DateToTimeStamp(std::chrono::sys_seconds utcDate);
  static int64_t DateToTimeStamp(std::chrono::local_seconds localDate);
  static int64_t DateToTimeStampMill(std::chrono::sys_time<std::chrono::milliseconds> utcDate);
  static int64_t DateToTimeStampMill(std::chrono::local_time<std::chrono::milliseconds> localDate);
  static std::chrono::local_seconds TimeStampToDate(int64_t seconds);
  // Local "yyyy-MM-dd HH:mm:ss".
  static std::string TimeStampFormat(int64_t seconds);
  // Local "yyyy-MM-dd".
  static std::string TimeStampFormatDate(int64_t seconds);
  // UTC "yyyy/MM/dd HH:mm:ss".
  static std::string ConvertTimestampToDateTime(int64_t seconds);
  // "0" for 0, else local "yyyy/MM/dd/HH:mm:ss".
  static std::string TimeLogStr(int64_t seconds);
  // Up to maxCount parts of "1d 2h 3m 4s".
  static std::string FormatSeconds(int64_t seconds, int maxCount = 3);
  // "1D 01:01:01"; the day part only when there is a whole day.
  static std::string FormatSecondsWithDay(int64_t seconds);
  // Total hours (not limited to a day), minutes and seconds, two digits each.
  static void FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr, std::string& secStr);
  // Total minutes and seconds, two digits each.
  static void FormatSeconds(int64_t seconds, std::string& minStr, std::string& secStr);
};

}  // namespace Master
