/*
 * Picks a formatter by mode and wraps its result in the prefix and suffix.
 */
#include "core/NumberText.h"

#include "core/Util.h"
#include "core/base/MoneyText.h"

namespace Master {

std::string NumberText::Format(int64_t value, NumberMode mode, const std::string& prefix, const std::string& suffix) {
  std::string text;
  switch (mode) {
    case NumberMode::Normal: text = std::to_string(value); break;
    case NumberMode::KMBT: text = Util::ToKMBTUnitString(value); break;
    // A value of 12500 becomes 1.25 dollars before formatting.
    case NumberMode::Currency: text = MoneyText::Format(static_cast<double>(value) / 10000.0, false); break;
    case NumberMode::Thousand: text = Util::ToThousandsString(value); break;
    case NumberMode::ThousandAtom: text = Util::ToThousandAtomString(value, 3); break;
  }
  // A mode outside the enum leaves the text empty; returning here keeps a lone prefix or suffix
  // from showing.
  if (text.empty()) return text;
  return prefix + text + suffix;
}

}  // namespace Master
