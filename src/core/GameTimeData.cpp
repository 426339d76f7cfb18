/*
 * Converts the game calendar record to and from its stored form. Reading goes through Base64
 * decoding, UTF-8 text, field splitting, integer parsing and a range check; a failure at one of
 * these stages gives an error text instead of a record. Writing runs the other way and does no
 * range check.
 */
#include "core/GameTimeData.h"

#include <array>
#include <charconv>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"

namespace Master {
namespace {

// Whole-text decimal integer with an optional sign and surrounding blanks.
std::optional<int64_t> ParseInteger(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars accepts a leading minus but not a plus, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters such as "12x"; ec reports overflow and text without
  // digits.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string GameTimeData::ToText() const {
  return std::to_string(time) + "," + std::to_string(createTime) + "," + std::to_string(playTime) + "," +
         std::to_string(loginTime);
}

StoredGameTimeData GameTimeData::FromStored(std::string_view stored) {
  if (stored.empty()) return {GameTimeData{}, {}};
  const auto bytes = crypto::Base64::Decode(stored);
  if (!bytes) return {std::nullopt, "not Base64: " + bytes.error()};
  const auto data = FromText(crypto::Utf8::ToString(*bytes));
  if (!data) return {std::nullopt, "a field is not an integer"};
  if (!data->IsSane()) return {std::nullopt, "a time is out of range"};
  return {data, {}};
}

std::string GameTimeData::ToStored() const { return crypto::Base64::Encode(ToText()); }

bool GameTimeData::IsSane() const {
  return IsSaneTime(time) && (createTime == 0 || IsSaneTime(createTime)) && playTime >= 0 && playTime <= kMaxPlayTime;
}

std::optional<GameTimeData> GameTimeData::FromText(std::string_view text) {
  std::array<std::string_view, 4> fields;
  size_t count = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view field = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    // Fields past the fourth are counted but not kept, so "1,2,3,4,5" reads as 1,2,3,4.
    if (count < fields.size()) fields[count] = field;
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  GameTimeData data;
  // Short text is not an error: "5,6" gives the initial record, which passes IsSane, so FromStored
  // reports success.
  if (count < fields.size()) return data;
  std::array<int64_t*, 4> targets = {&data.time, &data.createTime, &data.playTime, &data.loginTime};
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto value = ParseInteger(fields[i]);
    if (!value) return std::nullopt;
    *targets[i] = *value;
  }
  return data;
}

}  // namespace Master
