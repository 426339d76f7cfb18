// Text of a counting number label: the value formatted by a NumberMode, wrapped in prefix and suffix.
#pragma once

#include <cstdint>
#include <string>

namespace Master {

enum class NumberMode : int32_t { Normal = 0, KMBT = 1, Currency = 2, Thousand = 3, ThousandAtom = 4 };

class NumberText {
 public:
  // Currency reads the value as ten-thousandths of a dollar. Empty for an unknown mode; a non-empty
  // text gets prefix and suffix.
  static std::string Format(int64_t value, NumberMode mode, const std::string& prefix = "",
                            const std::string& suffix = "");
};

}  // namespace Master
