/*
 * Sends money formatting through one replaceable function pointer in the system state. It starts
 * as DollarText, so Format works before Install is called, and Install hands back the previous
 * pointer for a later restore.
 */
#include "core/base/MoneyText.h"

#include "core/base/NumberFormat.h"
#include "core/base/SystemState.h"

namespace Master {
namespace {

// The sign follows the symbol: -2.5 gives $-2.50, or $-2.5 trimmed.
std::string DollarText(double usd, bool trim) {
  std::string text = "$";
  text += trim ? NumberFormat::Trimmed(usd, 2) : NumberFormat::Fixed(usd, 2);
  return text;
}

struct MoneyTextState {
  MoneyText::Formatter formatter = &DollarText;
};

MoneyText::Formatter& Installed() { return SystemState::Of<MoneyTextState>().formatter; }

}  // namespace

std::string MoneyText::Format(double usd, bool trim) { return Installed()(usd, trim); }

MoneyText::Formatter MoneyText::Install(Formatter formatter) {
  const Formatter previous = Installed();
  Installed() = formatter ? formatter : &DollarText;
  return previous;
}

}  // namespace Master
