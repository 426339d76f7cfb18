// A pay app a currency offers: its name and what the player enters to use it.
// Every known app is a static instance named like the app; PayAppMap finds them by name.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace currency {

// clang-format off
// X(name, input type constant) for every known pay app, in declaration order.
#define BK_PAY_APPS(X)                                                                           \
  X(DANA, TEL) X(OVO, TEL) X(GCASH, TEL) X(PAYMAYA, TEL) X(GRABPAY, TEL) X(COINS, TEL)           \
  X(Easypaisa, TEL) X(Jazzcash, TEL) X(YooMoney, TEL) X(MobileCarriersBalance, TEL)              \
  X(PAGBANK, EMAIL)                                                                              \
  X(Messenger, ACCOUNT) X(CashApp, ACCOUNT) X(Tez, ACCOUNT) X(PayPal, ACCOUNT)                   \
  X(Coinbase, ACCOUNT) X(BancoInter, ACCOUNT) X(Nubank, ACCOUNT) X(LinePay, ACCOUNT)             \
  X(Alipay, ACCOUNT) X(Sberbank, ACCOUNT) X(PromptPay, ACCOUNT) X(TrueMoney, ACCOUNT)            \
  X(AirPay, ACCOUNT) X(Paysbuy, ACCOUNT) X(gopay, ACCOUNT) X(XLTunai, ACCOUNT)                   \
  X(smartfren, ACCOUNT) X(Shopeepay, ACCOUNT) X(AIfamart, ACCOUNT) X(Kredivo, ACCOUNT)           \
  X(MBBank, ACCOUNT) X(MoMo, ACCOUNT) X(ATMBCA, ACCOUNT) X(BitCoins, ACCOUNT)                    \
  X(PagSeguro, ACCOUNT) X(Amazon, ACCOUNT) X(BluePay, ACCOUNT) X(Boleto, ACCOUNT)                \
  X(DOKUWallet, ACCOUNT) X(DragonPay, ACCOUNT) X(iPay88, ACCOUNT) X(Paytm, ACCOUNT)              \
  X(RecargaPay, ACCOUNT) X(WaliPay, ACCOUNT) X(QIWI, ACCOUNT) X(WebMoney, ACCOUNT)               \
  X(PayPay, ACCOUNT) X(RakutenPay, ACCOUNT)                                                      \
  X(PIX, PIX_ACCOUNT)                                                                            \
  X(Lazada, TEL_EMAIL)
// clang-format on

class PayApp {
 public:
  static constexpr int32_t TEL = 1;
  static constexpr int32_t EMAIL = 2;
  static constexpr int32_t ACCOUNT = 3;
  static constexpr int32_t CARD_NUMBER = 4;
  static constexpr int32_t COINBASE_ACCOUNT = 5;
  static constexpr int32_t PIX_ACCOUNT = 6;
  static constexpr int32_t TEL_EMAIL = 7;

#define BK_DECLARE_PAY_APP(name, type) static const PayApp name;
  BK_PAY_APPS(BK_DECLARE_PAY_APP)
#undef BK_DECLARE_PAY_APP

  PayApp(std::string name, int32_t inputType);

  std::string Name;
  int32_t InputType = 0;

  std::string logoUrl() const { return GetLogoUrl(Name); }
  std::string iconUrl() const { return GetIconUrl(Name); }
  static std::string GetLogoUrl(const std::string& name);
  static std::string GetIconUrl(const std::string& name);

  // Every static instance by name, built on first use.
  static const std::unordered_map<std::string, const PayApp*>& PayAppMap();
  // nullptr when the name is unknown.
  static const PayApp* NameToPayApp(const std::string& name);

  // name + "," + input type.
  std::string ToString() const;
};

}  // namespace currency
