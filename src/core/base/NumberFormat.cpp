/*
 * Builds number texts from two helpers: Printf rounds a double to fixed decimals, and GroupDigits
 * puts commas into finished text. Trimming and grouping therefore work on digits that are already
 * rounded. Plain integers go through std::to_string instead, which keeps every digit.
 */
#include "core/base/NumberFormat.h"

#include <cstdio>
#include <string_view>

namespace Master {
namespace {

std::string Printf(double value, int decimals) {
  // The largest double has 309 integer digits; with sign, point and terminator, 88 decimals still
  // fit.
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof(buffer), "%.*f", decimals < 0 ? 0 : decimals, value);
  std::string text(buffer, n < 0 ? 0 : static_cast<size_t>(n));
  // "-0" and "-0.00" are written without the sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// Inserts ',' every three digits of the integer part of a plain decimal text.
std::string GroupDigits(std::string text) {
  const size_t begin = text.front() == '-' ? 1 : 0;
  size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  // Going from right to left keeps the positions still to visit valid: 1234567.5 becomes
  // 1234,567.5 and then 1,234,567.5. The bound stops a comma from landing right after the sign or
  // at the front.
  for (size_t i = end; i > begin + 3; i -= 3) text.insert(i - 3, 1, ',');
  return text;
}

}  // namespace

std::string NumberFormat::Fixed(double value, int decimals) { return Printf(value, decimals); }

std::string NumberFormat::Trimmed(double value, int decimals) {
  std::string text = Printf(value, decimals);
  // Zeros are cut only behind a point, so 100 without decimals stays 100, while 5.00 shrinks to
  // "5." and then 5.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::string NumberFormat::Grouped(int64_t value) {
  if (value == 0) return "";
  return GroupDigits(std::to_string(value));
}

std::string NumberFormat::GroupedFixed(double value, int decimals) { return GroupDigits(Printf(value, decimals)); }

std::string NumberFormat::Padded(int64_t value, int width) {
  // The magnitude in unsigned arithmetic, so INT64_MIN has one too.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  // The sign is not counted in the width: -5 with width 2 gives -05.
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace Master
