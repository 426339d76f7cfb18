// Number texts: truncated decimals, thousands grouping, k/m/b/t units.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/base/NumberFormat.h"
#include "core/base/NumberStrings.h"

namespace Master {
namespace {

// Unit letters by power of 1000.
constexpr char UnitList[5] = {'\0', 'k', 'm', 'b', 't'};
// Atom amounts count ten-thousandths of a unit, so 12345 atoms are 1.2345.
constexpr int64_t kAtom = 10000;

}  // namespace

char NumberStrings::GetDotChar() { return '.'; }

// Cuts decimals instead of rounding them. For 1.239 with keepCount 2, 123.9 is truncated to 123,
// giving 1.23; the added 0.001 makes it 1.231, which is too small to change the two printed
// decimals.
std::string NumberStrings::NumberToString(double value, int keepCount, bool isTrimZero) {
  // Fixed rounds, so the fraction has to go first: 2.9 gives 2, not 3.
  if (keepCount <= 0) return NumberFormat::Fixed(std::trunc(value), 0);
  const double scale = std::pow(10.0, keepCount);
  // The extra tenth of the last unit keeps representation errors from showing as ...999.
  const double truncated = std::trunc(value * scale) / scale + 0.1 / scale;
  return isTrimZero ? NumberFormat::Trimmed(truncated, keepCount) : NumberFormat::Fixed(truncated, keepCount);
}

// Negative values are shown as "0" too, and zero is caught here because Grouped would return an
// empty text for it.
std::string NumberStrings::ToThousandsString(int64_t v) { return v <= 0 ? "0" : NumberFormat::Grouped(v); }

std::string NumberStrings::ToThousandAtomString(int64_t atomValue, int keepCount) {
  if (atomValue == 0) return "0";
  // Below one unit the whole part is 0, which Grouped would turn into an empty text, and the sign
  // would be lost. Formatting the fraction directly gives 0.5 for 5000 and -0.5 for -5000.
  if (atomValue > -kAtom && atomValue < kAtom) {
    return NumberToString(static_cast<double>(atomValue) / kAtom, keepCount, true);
  }
  std::string text = NumberFormat::Grouped(atomValue / kAtom);
  const int64_t remainder = atomValue % kAtom;
  // Only the text from the point on is appended, so the remainder's own "0" or "-0" is dropped.
  // With keepCount 3, 12345678 gives 1,234 and 0.567, joined as 1,234.567. A remainder of 4 is cut
  // to "0", has no point and adds nothing.
  if (remainder != 0) {
    const std::string fraction = NumberToString(static_cast<double>(remainder) / kAtom, keepCount, true);
    if (const size_t dot = fraction.find('.'); dot != std::string::npos) text += fraction.substr(dot);
  }
  return text;
}

std::string NumberStrings::ToThousandString(double v) {
  const double atoms = v * kAtom;
  // 2^63 is exactly representable; anything at or beyond it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  int64_t clamped = 0;
  // Casting an out-of-range double to int64_t is undefined, so the limits are tested first. NaN
  // fails all three comparisons, leaves 0 and is shown as "0".
  if (atoms >= kLimit)
    clamped = std::numeric_limits<int64_t>::max();
  else if (atoms <= -kLimit)
    clamped = std::numeric_limits<int64_t>::min();
  else if (atoms == atoms)
    clamped = static_cast<int64_t>(atoms);
  return ToThousandAtomString(clamped, 3);
}

// `value` counts ten-thousandths of a dollar: 12345 is cut to 1234 and gives 1.234, while 12000
// gives 1.2.
std::string NumberStrings::ToUsdStrAuto(int64_t value) {
  // Whole thousandths of a dollar: the last digit is cut before the division.
  return NumberFormat::Trimmed(static_cast<double>(value / 10) * 0.001, 3);  // NOLINT(bugprone-integer-division)
}

std::string NumberStrings::ToKMBTUnitString(int64_t v) { return ToKMBTUnitString(std::to_string(v)); }

// Works on the text's length alone, taking each character as a digit, and cuts without rounding.
// 1234567 has two full groups behind one leading digit, so it becomes 1.23m; 123456 already has
// three leading digits and becomes 123k.
std::string NumberStrings::ToKMBTUnitString(const std::string& numberStr) {
  const size_t length = numberStr.size();
  if (length < 4) return numberStr;
  // From 16 digits on, the group count would run past the last unit letter, so 't' takes all
  // larger values with a longer whole part: 1234567890123456 gives 1234t.
  if (length >= 15) return numberStr.substr(0, length - 12) + 't';
  const size_t groups = (length - 1) / 3;
  const size_t integerDigits = length - groups * 3;
  std::string text = numberStr.substr(0, integerDigits);
  if (integerDigits < 3) text += GetDotChar() + numberStr.substr(integerDigits, 3 - integerDigits);
  return text + UnitList[groups];
}

// Needs a lowercase unit letter at the end: 12k gives 12000, while 12 or 12K gives 0 without an
// error. The part before the letter must be a whole number, so 1.2k throws.
int64_t NumberStrings::KMBTStringToLong(const std::string& str) {
  if (str.empty()) return 0;
  int64_t multiplier = 0;
  switch (str.back()) {
    case 'k': multiplier = 1000LL; break;
    case 'm': multiplier = 1000LL * 1000; break;
    case 'b': multiplier = 1000LL * 1000 * 1000; break;
    case 't': multiplier = 1000LL * 1000 * 1000 * 1000; break;
    default: return 0;
  }
  const std::string number = str.substr(0, str.size() - 1);
  // Whole-text integer with optional blanks around and a sign, as the parser of the original format accepts.
  const size_t first = number.find_first_not_of(" \t");
  const size_t last = number.find_last_not_of(" \t");
  const std::string digits = first == std::string::npos ? "" : number.substr(first, last - first + 1);
  // A sign is accepted only as the first character and not alone; a blank between digits fails the
  // character test.
  const bool wellFormed = !digits.empty() && digits.find_first_not_of("+-0123456789") == std::string::npos &&
                          digits.find_first_of("+-", 1) == std::string::npos && digits != "+" && digits != "-";
  if (!wellFormed) throw std::invalid_argument("format failed：" + str + ", Input string was not in a correct format.");
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  const long long parsed = std::strtoll(digits.c_str(), nullptr, 10);
  if (errno == ERANGE) {
    throw std::invalid_argument("format failed：" + str + ", Value was either too large or too small for an Int64.");
  }
  // The multiplication wraps like unchecked 64-bit arithmetic instead of being undefined.
  return static_cast<int64_t>(static_cast<uint64_t>(parsed) * static_cast<uint64_t>(multiplier));
}

}  // namespace Master
