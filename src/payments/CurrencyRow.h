// One row of the currency table: what a currency shows and which countries it serves.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "payments/PayAppSort.h"

namespace currency {

// Table order, which is also the order in which currencies are tried.
enum class CurrencyKind { USD, AUD, BRL, CAD, EUR, GBP, IDR, INR, JPY, MAX, MYR, PHP, RUB, THB, VND, Count };

struct CurrencyRow {
  std::string_view name;
  std::string_view symbol;
  std::string_view abbr;
  double exchangeRate;
  int16_t keepPointCount;
  const PayAppSort::List* payApps;
  std::span<const std::string_view> countries;

  // Case-insensitive.
  bool Serves(std::string_view countryCode) const;

  static const CurrencyRow& Of(CurrencyKind kind);
};

}  // namespace currency
