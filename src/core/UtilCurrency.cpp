// Util's money text lives beside the currency it reads.
#include "core/Util.h"
#include "payments/Currency.h"

namespace Master {

std::string Util::CurrencyToRateMoneyString(double value, int /*keepCount*/, bool trim) {
  return currency::Currency::ToRateMoneySymbolString(value, trim);
}

}  // namespace Master
