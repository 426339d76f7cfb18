#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <typeindex>
#include <vector>

#include "payments/CurrencyDef.h"
#include "payments/CurrencyFixture.h"
#include "payments/PayAppSort.h"
#include "payments/TableCurrency.h"
#include "platform/engine/LogCapture.h"
#include "sdk/SdkTest.h"

using namespace currency;

namespace {

class CurrencyTest : public bktest::CurrencyFixture {};

TEST_F(CurrencyTest, FirstStartStoresNetworkCountryAndLaterStartsKeepIt) {
  Currency::GenCurrency("fr");
  EXPECT_EQ(StoredCode(), "fr");
  Currency& euro = Currency::GetCurrency();
  EXPECT_EQ(typeid(euro), typeid(CurrencyEUR));
  EXPECT_EQ(euro.ExchangeRate, 0.8);
  EXPECT_EQ(euro.KeepPointCount, 4);
  EXPECT_EQ(euro.Symbol, "€");
  EXPECT_EQ(Currency::GetCountryCode(), "fr");

  Currency::GenCurrency("BR");
  EXPECT_EQ(StoredCode(), "fr");
  EXPECT_EQ(typeid(Currency::GetCurrency()), typeid(CurrencyEUR));
}

TEST_F(CurrencyTest, EmptyNetworkCountryStoresUs) {
  Currency::GenCurrency("");
  EXPECT_EQ(StoredCode(), "US");
  EXPECT_EQ(typeid(Currency::GetCurrency()), typeid(CurrencyUSD));
}

TEST_F(CurrencyTest, FirstUseTakesTheNetworkCountryOfTheSdk) {
  EXPECT_EQ(Currency::GetCountryCode(), "US");
  EXPECT_EQ(StoredCode(), "US");
}

TEST_F(CurrencyTest, UnknownCountryFallsBackToDollarValues) {
  UseCountry("ZZ");
  Currency& fallback = Currency::GetCurrency();
  EXPECT_EQ(typeid(fallback), typeid(CurrencyDef));
  EXPECT_NE(dynamic_cast<CurrencyUSD*>(&fallback), nullptr);
  EXPECT_EQ(fallback.Name, "美元");
  EXPECT_EQ(fallback.Symbol, "$");
  EXPECT_EQ(fallback.Abbr, "USD");
  EXPECT_EQ(fallback.ExchangeRate, 1.0);
  EXPECT_EQ(fallback.KeepPointCount, 3);
  EXPECT_EQ(Currency::GetCountryCode(), "ZZ");
}

struct Route {
  std::vector<std::string> countries;
  std::type_index type;
  const char* abbr;
  double rate;
  int16_t decimals;
  const PayAppSort::List* payApps;
};

TEST_F(CurrencyTest, EveryCountryRoutesToItsCurrencyIgnoringCase) {
  const std::vector<Route> routes{
      {{"US"}, typeid(CurrencyUSD), "USD", 1, 3, &PayAppSort::SortA},
      {{"AU"}, typeid(CurrencyAUD), "AUD", 1.2, 4, &PayAppSort::SortB},
      {{"BR"}, typeid(CurrencyBRL), "BRL", 6, 3, &PayAppSort::SortI},
      {{"CA"}, typeid(CurrencyCAD), "CAD", 1.2, 4, &PayAppSort::SortA},
      {{"DE", "FR", "IT", "NL", "BE", "LU", "IE", "GR", "ES", "PT", "AT", "FI", "LT",
        "LV", "EE", "SK", "SI", "MT", "CY", "SE", "PL", "HU", "RO", "BG", "HR"},
       typeid(CurrencyEUR),
       "EUR",
       0.8,
       4,
       &PayAppSort::SortB},
      {{"GB"}, typeid(CurrencyGBP), "GBP", 0.8, 4, &PayAppSort::SortA},
      {{"ID"}, typeid(CurrencyIDR), "IDR", 14000, 0, &PayAppSort::SortF},
      {{"IN"}, typeid(CurrencyINR), "INR", 70, 2, &PayAppSort::SortA},
      {{"JP"}, typeid(CurrencyJPY), "JPY", 105, 3, &PayAppSort::SortH},
      {{"MX"}, typeid(CurrencyMAX), "MXN", 20, 2, &PayAppSort::SortD},
      {{"MY"}, typeid(CurrencyMYR), "MYR", 4, 3, &PayAppSort::SortB},
      {{"PH"}, typeid(CurrencyPHP), "PHP", 50, 2, &PayAppSort::SortG},
      {{"RU"}, typeid(CurrencyRUB), "RUB", 75, 3, &PayAppSort::SortE},
      {{"TH"}, typeid(CurrencyTHB), "THB", 30, 2, &PayAppSort::SortH},
      {{"VN"}, typeid(CurrencyVND), "VND", 23000, 0, &PayAppSort::SortB},
      {{"CN", "USA", "E", "X"}, typeid(CurrencyDef), "USD", 1, 3, &PayAppSort::SortA},
  };
  for (const Route& route : routes) {
    for (const std::string& upper : route.countries) {
      std::string lower = upper;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const std::string& code : {upper, lower}) {
        SCOPED_TRACE(code);
        UseCountry(code);
        Currency& chosen = Currency::GetCurrency();
        EXPECT_EQ(std::type_index(typeid(chosen)), route.type);
        EXPECT_EQ(chosen.Abbr, route.abbr);
        EXPECT_EQ(chosen.ExchangeRate, route.rate);
        EXPECT_EQ(chosen.KeepPointCount, route.decimals);
        EXPECT_EQ(chosen.PayApps, std::vector<const PayApp*>(route.payApps->begin(), route.payApps->end()));
        EXPECT_EQ(chosen.CountryCode, code);
      }
    }
  }
}

TEST_F(CurrencyTest, ConversionRoundsDownToTheCurrencysDecimals) {
  struct Case {
    const char* country;
    double money;
    double expected;
  };
  for (const Case& c : {Case{"US", 0.0199, 0.019}, Case{"IN", 1.999, 139.93}, Case{"JP", 1.999, 209.895},
                        Case{"ID", 1.5, 21000}, Case{"VN", 1.23456, 28394}, Case{"DE", -0.00001, -0.0001}}) {
    SCOPED_TRACE(c.country);
    UseCountry(c.country);
    EXPECT_DOUBLE_EQ(Currency::ToRateMoney(c.money), c.expected);
  }
  UseCountry("IN");
  EXPECT_FLOAT_EQ(Currency::ToRateMoney(1.25f), 87.5f);
  EXPECT_DOUBLE_EQ(Currency::ToRateMoney(int32_t{3}), 210.0);
}

TEST_F(CurrencyTest, UnRateMoneyDividesByTheRateWithoutRounding) {
  UseCountry("DE");
  EXPECT_DOUBLE_EQ(Currency::UnRateMoney(1.0), 1.25);
  EXPECT_DOUBLE_EQ(Currency::UnRateMoney(2.0f), 2.5);
  EXPECT_DOUBLE_EQ(Currency::UnRateMoney(int32_t{8}), 10.0);
  UseCountry("ID");
  EXPECT_DOUBLE_EQ(Currency::UnRateMoney(1.0), 1.0 / 14000);
}

TEST_F(CurrencyTest, MoneyStringsTrimOrGroup) {
  struct Case {
    const char* country;
    double money;
    bool trim;
    const char* expected;
  };
  for (const Case& c : {
           Case{"US", 139.9, true, "139.9"},
           Case{"US", 140, true, "140"},
           Case{"US", 0.0199, true, "0.019"},
           Case{"US", 1234.5, true, "1234.5"},
           Case{"US", 1234.5, false, "1,234.500"},
           Case{"US", -1234.5, false, "-1,234.500"},
           Case{"US", 0, false, "0.000"},
           Case{"US", 123.4, false, "123.400"},
           Case{"IN", 1.999, true, "139.93"},
           Case{"DE", 1, false, "0.8000"},
           Case{"ID", 1.5, true, "21000"},
           Case{"ID", 1000, false, "14,000,000"},
           Case{"VN", 1.23456, true, "28394"},
           Case{"VN", 1.23456, false, "28,394"},
       }) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.money));
    UseCountry(c.country);
    EXPECT_EQ(Currency::ToRateMoneyString(c.money, c.trim), c.expected);
  }
  UseCountry("IN");
  EXPECT_EQ(Currency::ToRateMoneySymbolString(1.999, true), "Rs139.93");
  EXPECT_EQ(Currency::GetCurrency().ToSymbolString("5"), "Rs5");
}

TEST_F(CurrencyTest, ToStringListsTheCurrency) {
  UseCountry("fr");
  EXPECT_EQ(Currency::GetCurrency().ToString(),
            "Currency:> [欧元,Symbol:€,CountryCode:fr,ExchangeRate:0.8,KeepPointCount:4]");
  UseCountry("vn");
  EXPECT_EQ(Currency::GetCurrency().ToString(),
            "Currency:> [越南盾,Symbol:₫,CountryCode:vn,ExchangeRate:23000,KeepPointCount:0]");
}

TEST_F(CurrencyTest, GenCurrencyLogsItsChoiceOnlyWithTheLogSwitch) {
  engine::LogCapture log;
  sdk::SdkTest::NeedLog(false);
  UseCountry("JP");
  EXPECT_FALSE(log.Contains("Currency:> [日元"));
  sdk::SdkTest::NeedLog(true);
  UseCountry("JP");
  EXPECT_TRUE(log.Contains("Currency:> [日元,Symbol:¥,CountryCode:JP,ExchangeRate:105,KeepPointCount:3]"));
}

}  // namespace
