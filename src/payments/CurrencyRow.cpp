/*
 * Holds the fixed currency table, one row per CurrencyKind, and answers two questions about it:
 * which row belongs to a kind, and whether a row serves a country code. The rows and the code
 * lists they point to are constants with static lifetime, so references returned by Of stay valid
 * for the whole run.
 */
#include "payments/CurrencyRow.h"

#include <algorithm>
#include <array>

#include "core/Util.h"

namespace currency {
namespace {

constexpr std::array<std::string_view, 1> kUS{"US"};
constexpr std::array<std::string_view, 1> kAU{"AU"};
constexpr std::array<std::string_view, 1> kBR{"BR"};
constexpr std::array<std::string_view, 1> kCA{"CA"};
// Includes SE, PL, HU and RO, which have their own money but get euro prices here. The array size
// must match the list: a larger one pads it with empty codes.
constexpr std::array<std::string_view, 25> kEuro{"DE", "FR", "IT", "NL", "BE", "LU", "IE", "GR", "ES",
                                                 "PT", "AT", "FI", "LT", "LV", "EE", "SK", "SI", "MT",
                                                 "CY", "SE", "PL", "HU", "RO", "BG", "HR"};
constexpr std::array<std::string_view, 1> kGB{"GB"};
constexpr std::array<std::string_view, 1> kID{"ID"};
constexpr std::array<std::string_view, 1> kIN{"IN"};
constexpr std::array<std::string_view, 1> kJP{"JP"};
constexpr std::array<std::string_view, 1> kMX{"MX"};
constexpr std::array<std::string_view, 1> kMY{"MY"};
constexpr std::array<std::string_view, 1> kPH{"PH"};
constexpr std::array<std::string_view, 1> kRU{"RU"};
constexpr std::array<std::string_view, 1> kTH{"TH"};
constexpr std::array<std::string_view, 1> kVN{"VN"};

using S = PayAppSort;

// Of indexes by the enum's value, so the rows must keep the order of CurrencyKind. The two numbers
// are units per dollar and decimals kept: JPY with 105 and 3 turns 2 dollars into 210.
constexpr std::array<CurrencyRow, static_cast<size_t>(CurrencyKind::Count)> kRows{{
    {"美元", "$", "USD", 1, 3, &S::SortA, kUS},
    {"澳元", "A$", "AUD", 1.2, 4, &S::SortB, kAU},
    {"巴西雷亚尔", "R$", "BRL", 6, 3, &S::SortI, kBR},
    {"加元", "C$", "CAD", 1.2, 4, &S::SortA, kCA},
    {"欧元", "€", "EUR", 0.8, 4, &S::SortB, kEuro},
    {"英镑", "£", "GBP", 0.8, 4, &S::SortA, kGB},
    {"印尼卢比", "Rp", "IDR", 14000, 0, &S::SortF, kID},
    {"印度卢比", "Rs", "INR", 70, 2, &S::SortA, kIN},
    {"日元", "¥", "JPY", 105, 3, &S::SortH, kJP},
    {"墨西哥元", "MX$", "MXN", 20, 2, &S::SortD, kMX},
    {"马来西亚林吉特", "RM", "MYR", 4, 3, &S::SortB, kMY},
    {"菲律宾比索", "₱", "PHP", 50, 2, &S::SortG, kPH},
    {"俄罗斯卢布", "RUB", "RUB", 75, 3, &S::SortE, kRU},
    {"泰铢", "฿", "THB", 30, 2, &S::SortH, kTH},
    {"越南盾", "₫", "VND", 23000, 0, &S::SortB, kVN},
}};

}  // namespace

// Ignores case, so "de" finds the euro row just as "DE" does.
bool CurrencyRow::Serves(std::string_view countryCode) const {
  return std::ranges::any_of(countries,
                             [&](std::string_view c) { return Master::Util::EqualsIgnoreCase(c, countryCode); });
}

// `at` throws `std::out_of_range` for Count or a value beyond it, instead of reading past the
// table.
const CurrencyRow& CurrencyRow::Of(CurrencyKind kind) { return kRows.at(static_cast<size_t>(kind)); }

}  // namespace currency
