#include "core/base/MoneyText.h"

#include "core/base/NumberFormat.h"

namespace Master {
namespace {

std::string DollarText(double usd, bool trim) {
  std::string text = "$";
  text += trim ? NumberFormat::Trimmed(usd, 2) : NumberFormat::Fixed(usd, 2);
  return text;
}

MoneyText::Formatter s_formatter = &DollarText;

}  // namespace

std::string MoneyText::Format(double usd, bool trim) { return s_formatter(usd, trim); }

MoneyText::Formatter MoneyText::Install(Formatter formatter) {
  const Formatter previous = s_formatter;
  s_formatter = formatter ? formatter : &DollarText;
  return previous;
}

}  // namespace Master
