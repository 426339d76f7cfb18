/*
 * Fills nine preference orders of ten pay apps each, the first entry being the most preferred.
 * They hold addresses of the static PayApp instances, so filling them does not require those
 * instances to be constructed yet; reading through the pointers does.
 */
#include "payments/PayAppSort.h"

namespace currency {

using P = PayApp;

// Keep ten entries in each list: std::array pads a shorter one with null pointers without an
// error, while an eleventh entry does not compile.
const PayAppSort::List PayAppSort::SortA{&P::PayPal,     &P::CashApp, &P::Paytm,   &P::Tez,    &P::Coinbase,
                                         &P::BancoInter, &P::Nubank,  &P::LinePay, &P::Alipay, &P::Sberbank};
const PayAppSort::List PayAppSort::SortB{&P::PromptPay, &P::PayPal, &P::TrueMoney, &P::LinePay, &P::AirPay,
                                         &P::MBBank,    &P::Alipay, &P::Paysbuy,   &P::MoMo,    &P::Messenger};
// AIfamart and Kredivo appear in no other order.
const PayAppSort::List PayAppSort::SortC{&P::PayPal,    &P::gopay,     &P::OVO,      &P::ATMBCA,    &P::XLTunai,
                                         &P::smartfren, &P::Shopeepay, &P::AIfamart, &P::TrueMoney, &P::Kredivo};
// The same apps as SortA in another order, with Messenger in place of Paytm.
const PayAppSort::List PayAppSort::SortD{&P::Nubank,   &P::Messenger, &P::BancoInter, &P::PayPal, &P::LinePay,
                                         &P::Coinbase, &P::Alipay,    &P::Sberbank,   &P::Tez,    &P::CashApp};
const PayAppSort::List PayAppSort::SortE{&P::Sberbank,  &P::YooMoney, &P::QIWI,       &P::WebMoney, &P::PayPal,
                                         &P::Messenger, &P::Alipay,   &P::BancoInter, &P::Coinbase, &P::LinePay};
// An order may mix input types: OVO and DANA are TEL, the other eight ACCOUNT.
const PayAppSort::List PayAppSort::SortF{&P::OVO,        &P::DANA,    &P::Shopeepay, &P::PayPal,    &P::gopay,
                                         &P::DOKUWallet, &P::WaliPay, &P::iPay88,    &P::smartfren, &P::Alipay};
const PayAppSort::List PayAppSort::SortG{&P::GRABPAY,   &P::GCASH,  &P::PayPal,  &P::Alipay,    &P::PAYMAYA,
                                         &P::DragonPay, &P::ATMBCA, &P::XLTunai, &P::smartfren, &P::Shopeepay};
const PayAppSort::List PayAppSort::SortH{&P::PayPal,    &P::PayPay,  &P::LinePay, &P::RakutenPay, &P::Alipay,
                                         &P::TrueMoney, &P::Paysbuy, &P::XLTunai, &P::BluePay,    &P::ATMBCA};
// The only order with PIX, the one app whose input type is PIX_ACCOUNT.
const PayAppSort::List PayAppSort::SortI{&P::Nubank, &P::PIX,     &P::Boleto, &P::PagSeguro, &P::RecargaPay,
                                         &P::PayPal, &P::LinePay, &P::Alipay, &P::Coinbase,  &P::Tez};

}  // namespace currency
