/*
 * Formats one request record as a single line of JSON, with the keys in the order they are
 * assigned.
 */
#include "backend/AccessLog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ctime>

namespace backend {

namespace {

std::string IsoTime(int64_t ms) {
  // 1500 ms splits into second 1 and fraction .500.
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

}  // namespace

std::string AccessLine(const AccessRecord& record) {
  nlohmann::ordered_json line;
  line["time"] = IsoTime(record.timeMs);
  line["remote"] = record.remote;
  line["method"] = record.method;
  line["path"] = record.path;
  line["status"] = record.status;
  line["code"] = record.code;
  line["envelope"] = record.envelope;
  // Rounds to three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
  line["ms"] = std::round(record.durationMs * 1000.0) / 1000.0;
  // Indent -1 keeps the output on one line, and replace substitutes invalid UTF-8 where the
  // default handler would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace backend
