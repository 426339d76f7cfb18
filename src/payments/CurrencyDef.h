// The fallback currency: US dollar values, chosen only when no other currency serves the country.
#pragma once

#include "payments/TableCurrency.h"

namespace currency {

class CurrencyDef final : public CurrencyUSD {
 public:
  bool MathCountry(const std::string&) const override { return true; }
};

}  // namespace currency
