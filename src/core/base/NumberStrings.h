// Number texts of the framework, culture invariant ('.' decimal separator).
#pragma once

#include <cstdint>
#include <string>

namespace Master {

class NumberStrings {
 public:
  static char GetDotChar();
  // Truncates towards zero to keepCount decimals; exactly that many decimals, or up to
  // that many with isTrimZero.
  static std::string NumberToString(double value, int keepCount, bool isTrimZero = false);
  // "0" for v <= 0, else grouped by thousands.
  static std::string ToThousandsString(int64_t v);
  // atomValue is the number times 10000.
  static std::string ToThousandAtomString(int64_t atomValue, int keepCount = 3);
  // Values beyond the int64 range of atoms saturate; NaN shows as "0".
  static std::string ToThousandString(double v);
  // value is in ten-thousandths of a dollar.
  static std::string ToUsdStrAuto(int64_t value);
  static std::string ToKMBTUnitString(int64_t v);
  static std::string ToKMBTUnitString(const std::string& numberStr);
  // "5k" -> 5000; no unit letter -> 0; throws std::invalid_argument on a malformed number.
  static int64_t KMBTStringToLong(const std::string& str);
};

}  // namespace Master
