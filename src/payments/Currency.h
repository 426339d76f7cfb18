// The player's currency: chosen once per system state from the stored country code, it converts dollar
// amounts at a fixed rate and formats them. The static operations use (and first choose) the current one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "payments/CurrencyTestButton.h"
#include "payments/PayApp.h"

namespace currency {

struct CurrencyRow;

class Currency {
 public:
  // Stored value: the country code whose currency is used.
  static constexpr const char* COUNTRY_CODE_KEY = "_CurrencyCountryCode";

  virtual ~Currency() = default;

  std::string Name;
  std::string CountryCode;
  std::string Symbol;
  std::string Abbr;
  double ExchangeRate = 0;
  int16_t KeepPointCount = 3;
  std::vector<const PayApp*> PayApps;

  virtual std::string ToString() const;
  // True when this currency serves the country code.
  virtual bool MathCountry(const std::string& code) const = 0;

  void SetCountryCode(const std::string& code) { CountryCode = code; }
  std::string ToSymbolString(const std::string& money) const { return Symbol + money; }

  static Currency& GetCurrency();
  // Copies: SwitchCurrency replaces the current currency.
  static std::string GetSymbol();
  static std::string GetCountryCode();
  static std::vector<const PayApp*> GetPayApps();

  // Rounded down to the currency's decimals.
  static double ToRateMoney(double money);
  static float ToRateMoney(float money);
  static double ToRateMoney(int32_t money);
  static double UnRateMoney(double money);
  static double UnRateMoney(float money);
  static double UnRateMoney(int32_t money);
  static std::string ToRateMoneyString(double money, bool trim);
  static std::string ToRateMoneySymbolString(double money, bool trim);
  // Makes the framework's money texts (Util, NumberText) use this currency; called at start-up.
  static void InstallMoneyText();

  // Chooses the currency of the stored country code, storing `code` (or "US") first when none is stored.
  static void GenCurrency(const std::string& code);
  // Test button: moves to the next country of the test list.
  static void SwitchCurrency();
  static void InitTestModeBtn();
  static CurrencyTestButton* currencyTestBtn();
  // The UI toolkit's maker of the test button; without one InitTestModeBtn creates nothing.
  static void SetTestModeButtonFactory(CurrencyTestButtonFactory factory);

 protected:
  explicit Currency(const CurrencyRow& row);

 private:
  double RateMoney(double money) const;
  std::string RateMoneyString(double money, bool trim) const;

  // 10 to the power KeepPointCount.
  int32_t _trimInt = 1000;
};

}  // namespace currency
