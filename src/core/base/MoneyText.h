// How money is shown. The currency layer sits above this floor, so it installs the formatter
// at start-up (it is kept in the system state); until then amounts are shown in dollars.
#pragma once

#include <string>

namespace Master {

class MoneyText {
 public:
  // `usd` is in dollars; `trim` drops trailing zero decimals.
  using Formatter = std::string (*)(double usd, bool trim);

  static std::string Format(double usd, bool trim);
  // Installs `formatter` (nullptr restores the default) and returns the one it replaces.
  static Formatter Install(Formatter formatter);
};

}  // namespace Master
