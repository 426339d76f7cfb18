// The few fixed number formats the framework uses, culture invariant ('.' and ','):
// "F<n>", "0.##" style trimming, "###,###" grouping, "N<n>" and zero padding.
#pragma once

#include <cstdint>
#include <string>

namespace Master {

class NumberFormat {
 public:
  // Exactly `decimals` decimals, rounded ("F2").
  static std::string Fixed(double value, int decimals);
  // Up to `decimals` decimals without trailing zeros ("0.##").
  static std::string Trimmed(double value, int decimals);
  // Thousands grouping ("###,###"); 0 gives "".
  static std::string Grouped(int64_t value);
  // Grouping with exactly `decimals` decimals ("N3").
  static std::string GroupedFixed(double value, int decimals);
  // At least `width` digits ("00").
  static std::string Padded(int64_t value, int width);
};

}  // namespace Master
