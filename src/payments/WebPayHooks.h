// What the web payment client asks of the screens that sit beside it (the log-in check, the
// network waiting dialog, the payment-channel dialog, the reward view, the waiting tips). The
// screens install them; a hook nobody installed is skipped (a missing buy check refuses).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "payments/PayNetRecords.h"

namespace payments {

// The argument of the payment-channel dialog.
struct PaymentComponentData {
  std::string priceTxt;
  std::string goodsIcon;
  PayConfigResp payList;
  int32_t goods = 0;
  int32_t itemType = 0;
};

struct WebPayHooks {
  // LoginUIManager.CheckValidBuy: true when a purchase may start (else it opened a dialog).
  std::function<bool()> checkValidBuy;
  std::function<void()> openNetLoading;
  std::function<void()> closeNetLoading;
  std::function<void(const PaymentComponentData&)> openPaymentDialog;
  std::function<void(const account::PayNetReward&)> openRewardView;
  // WebPayRequesting with the UI root untouchable, and back.
  std::function<void()> showRequestingTips;
  std::function<void()> hideRequestingTips;

  static WebPayHooks& Of();
};

}  // namespace payments
