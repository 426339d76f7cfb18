/*
 * Holds one current currency in the system state and uses it to convert and format dollar amounts.
 * The first static operation that needs it goes through GetCurrency to GenCurrency, which settles
 * the stored country code, lets Choose find a currency for it and replaces the current object. The
 * test button steps through a fixed country list by the same route. The stored code takes priority
 * over the one passed in, so a switch has to store its code first.
 */
#include "payments/Currency.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/MasterConst.h"
#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "core/base/NumberFormat.h"
#include "core/base/SystemState.h"
#include "payments/CurrencyDef.h"
#include "payments/TableCurrency.h"
#include "platform/engine/Debug.h"
#include "sdk/Sdk.h"
#include "sdk/SdkTest.h"

namespace currency {
namespace {

// Country codes the test button steps through.
constexpr std::array<std::string_view, 15> kTestCountries{"AU", "BR", "CA", "DE", "GB", "ID", "IN", "JP",
                                                          "MX", "MY", "PH", "RU", "TH", "US", "VN"};

constexpr std::string_view kTestButtonTag = "InitTestModeBtn";
constexpr std::string_view kTestModeOff = "测试模式没开-不创建按钮";
constexpr std::string_view kTestButtonExists = "有按钮存在-不再创建";

// Kept in the system state.
struct CurrencyState {
  std::unique_ptr<Currency> current;
  std::unique_ptr<CurrencyTestButton> testButton;
  CurrencyTestButtonFactory buttonFactory;
  // -1 until the first switch, then the list position the next switch will use.
  int index = -1;
};

CurrencyState& State() { return Master::SystemState::Of<CurrencyState>(); }

// Gives each class a plain function with one common signature, so the list below can be constexpr
// and a candidate is built only when its turn comes.
template <class C>
std::unique_ptr<Currency> Make() {
  return std::make_unique<C>();
}

// Tried in this order; CurrencyDef takes what none of them serves.
constexpr std::array kCandidates{&Make<CurrencyUSD>, &Make<CurrencyAUD>, &Make<CurrencyBRL>, &Make<CurrencyCAD>,
                                 &Make<CurrencyEUR>, &Make<CurrencyGBP>, &Make<CurrencyIDR>, &Make<CurrencyINR>,
                                 &Make<CurrencyJPY>, &Make<CurrencyMAX>, &Make<CurrencyMYR>, &Make<CurrencyPHP>,
                                 &Make<CurrencyRUB>, &Make<CurrencyTHB>, &Make<CurrencyVND>};

// The first candidate that accepts the code wins and the refused ones are destroyed. The result is
// not null, since CurrencyDef covers the rest.
std::unique_ptr<Currency> Choose(const std::string& code) {
  for (auto make : kCandidates) {
    auto candidate = make();
    if (candidate->MathCountry(code)) return candidate;
  }
  return std::make_unique<CurrencyDef>();
}

// Without a precision argument `to_chars` writes the fewest digits that read back as the same
// value: 1.2 gives "1.2", where `std::to_string` gives "1.200000". The buffer is longer than any
// double needs in this form.
std::string ShortestText(double value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

void StoreCountryCode(const std::string& code) {
  Master::PlayerPrefsMgr::SetString(Currency::COUNTRY_CODE_KEY, code);
  Master::PlayerPrefsMgr::Save();
}

std::string TestButtonLabel() { return "货币=" + Currency::GetCountryCode(); }

}  // namespace

Currency::Currency(const CurrencyRow& row)
    : Name(row.name),
      Symbol(row.symbol),
      Abbr(row.abbr),
      ExchangeRate(row.exchangeRate),
      KeepPointCount(row.keepPointCount) {
  // A row without pay apps leaves the list empty.
  if (row.payApps) PayApps.assign(row.payApps->begin(), row.payApps->end());
  _trimInt = 1;
  // Three decimals give 1000 and none gives 1. More than nine would overflow the 32-bit factor.
  for (int i = 0; i < KeepPointCount; ++i) _trimInt *= 10;
}

std::string Currency::ToString() const {
  return "Currency:> [" + Name + ",Symbol:" + Symbol + ",CountryCode:" + CountryCode +
         ",ExchangeRate:" + ShortestText(ExchangeRate) + ",KeepPointCount:" + std::to_string(KeepPointCount) + "]";
}

// Scales up, floors and scales back: at rate 1 with three decimals, 1.23456 becomes 1234.56, then
// 1234, then 1.234. Floor moves negative amounts away from zero, so -1.23456 gives -1.235.
double Currency::RateMoney(double money) const { return std::floor(ExchangeRate * money * _trimInt) / _trimInt; }

std::string Currency::RateMoneyString(double money, bool trim) const {
  const double rated = RateMoney(money);
  return trim ? Master::NumberFormat::Trimmed(rated, KeepPointCount)
              : Master::NumberFormat::GroupedFixed(rated, KeepPointCount);
}

// Creates the currency on first use. The reference dies when GenCurrency replaces the object, so
// do not keep it across a switch.
Currency& Currency::GetCurrency() {
  // The code passed here counts only when none is stored yet, even with UseCurrency off.
  if (!State().current) GenCurrency(Configure::Master::MasterConst::UseCurrency ? sdk::Sdk::GetNetCountryCode() : "US");
  return *State().current;
}

std::string Currency::GetSymbol() { return GetCurrency().Symbol; }

std::string Currency::GetCountryCode() { return GetCurrency().CountryCode; }

std::vector<const PayApp*> Currency::GetPayApps() { return GetCurrency().PayApps; }

double Currency::ToRateMoney(double money) { return GetCurrency().RateMoney(money); }

float Currency::ToRateMoney(float money) { return static_cast<float>(GetCurrency().RateMoney(money)); }

double Currency::ToRateMoney(int32_t money) { return GetCurrency().RateMoney(money); }

// Divides by the rate only. Decimals dropped by ToRateMoney do not come back, so a round trip can
// end slightly lower.
double Currency::UnRateMoney(double money) { return money / GetCurrency().ExchangeRate; }

double Currency::UnRateMoney(float money) { return UnRateMoney(static_cast<double>(money)); }

double Currency::UnRateMoney(int32_t money) { return UnRateMoney(static_cast<double>(money)); }

std::string Currency::ToRateMoneyString(double money, bool trim) { return GetCurrency().RateMoneyString(money, trim); }

std::string Currency::ToRateMoneySymbolString(double money, bool trim) {
  Currency& current = GetCurrency();
  return current.Symbol + current.RateMoneyString(money, trim);
}

// A stored code beats `code`: with "JP" stored, passing "US" still selects for JP. An empty `code`
// falls back to "US", and the choice is saved so later runs repeat it.
void Currency::GenCurrency(const std::string& code) {
  std::string stored = Master::PlayerPrefsMgr::GetString(COUNTRY_CODE_KEY);
  if (stored.empty()) {
    stored = code.empty() ? "US" : code;
    StoreCountryCode(stored);
  }
  auto chosen = Choose(stored);
  // The object keeps the player's own country, because one currency can serve several and the
  // fallback serves any.
  chosen->SetCountryCode(stored);
  State().current = std::move(chosen);
  if (sdk::SdkTest::IsNeedLog()) engine::Debug::Log(State().current->ToString());
}

void Currency::SwitchCurrency() {
  CurrencyState& state = State();
  // The first switch looks up the current country without regard to case; a country outside the
  // list starts at 0.
  if (state.index == -1) {
    state.index = 0;
    const std::string current = GetCountryCode();
    auto it = std::ranges::find_if(kTestCountries,
                                   [&](std::string_view c) { return Master::Util::EqualsIgnoreCase(c, current); });
    if (it != kTestCountries.end()) state.index = static_cast<int>(it - kTestCountries.begin());
  }
  // After VN at position 14 the index is 15 and wraps to 0, which is AU.
  if (state.index >= static_cast<int>(kTestCountries.size())) state.index = 0;
  const std::string code(kTestCountries[static_cast<size_t>(state.index)]);
  ++state.index;
  // Must come before GenCurrency, which reads the stored code and would otherwise rebuild the old
  // currency.
  StoreCountryCode(code);
  GenCurrency(code);
  if (state.testButton) state.testButton->SetText(TestButtonLabel());
}

void Currency::InitTestModeBtn() {
  if (!Configure::Master::MasterConst::UseCurrency) return;
  if (!Master::Util::IsTestMode()) {
    Master::Util::LogDebug(kTestButtonTag, kTestModeOff);
    return;
  }
  CurrencyState& state = State();
  if (state.testButton) {
    Master::Util::LogDebug(kTestButtonTag, kTestButtonExists);
    return;
  }
  // Returning here leaves no button behind, so a later call can still create one once a factory is
  // set.
  if (!state.buttonFactory) return;
  state.testButton = state.buttonFactory(TestButtonLabel(), [] { SwitchCurrency(); });
}

// Null until InitTestModeBtn has made the button. The state keeps ownership, so callers must not
// delete it.
CurrencyTestButton* Currency::currencyTestBtn() { return State().testButton.get(); }

void Currency::SetTestModeButtonFactory(CurrencyTestButtonFactory factory) {
  State().buttonFactory = std::move(factory);
}

// The installed function looks up the current currency at each call, so texts made after a switch
// use the new one.
void Currency::InstallMoneyText() { Master::MoneyText::Install(&Currency::ToRateMoneySymbolString); }

}  // namespace currency
