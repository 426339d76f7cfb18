// The concrete currencies: each is its table row (CurrencyRow) behind the Currency interface.
#pragma once

#include "payments/Currency.h"
#include "payments/CurrencyRow.h"

namespace currency {

// Each CurrencyKind yields a distinct class without code of its own: whatever differs between
// currencies comes from the row that CurrencyRow::Of gives for K. A new currency therefore needs a
// kind with its row, and an alias below.
template <CurrencyKind K>
class TableCurrency : public Currency {
 public:
  TableCurrency() : Currency(CurrencyRow::Of(K)) {}
  // Looks the row up by K again instead of going through the base, so the answer depends on the
  // kind and the code alone.
  bool MathCountry(const std::string& code) const override { return CurrencyRow::Of(K).Serves(code); }
};

using CurrencyUSD = TableCurrency<CurrencyKind::USD>;
using CurrencyAUD = TableCurrency<CurrencyKind::AUD>;
using CurrencyBRL = TableCurrency<CurrencyKind::BRL>;
using CurrencyCAD = TableCurrency<CurrencyKind::CAD>;
using CurrencyEUR = TableCurrency<CurrencyKind::EUR>;
using CurrencyGBP = TableCurrency<CurrencyKind::GBP>;
using CurrencyIDR = TableCurrency<CurrencyKind::IDR>;
using CurrencyINR = TableCurrency<CurrencyKind::INR>;
using CurrencyJPY = TableCurrency<CurrencyKind::JPY>;
using CurrencyMAX = TableCurrency<CurrencyKind::MAX>;
using CurrencyMYR = TableCurrency<CurrencyKind::MYR>;
using CurrencyPHP = TableCurrency<CurrencyKind::PHP>;
using CurrencyRUB = TableCurrency<CurrencyKind::RUB>;
using CurrencyTHB = TableCurrency<CurrencyKind::THB>;
using CurrencyVND = TableCurrency<CurrencyKind::VND>;

}  // namespace currency
