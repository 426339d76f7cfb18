// The enveloped web payment requests: the pay configuration, the payment page, the cloud gem
// count and its save. Addresses come from the account client's table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "account/LoginNetRecords.h"
#include "payments/PayNetRecords.h"
#include "payments/WebPayHooks.h"

namespace payments {

class PayManager {
 public:
  static void GetPayConfig(std::function<void(bool, PayConfigResp)> callback);
  // The parameters of the configuration request.
  static account::OrderedJson GetDic();
  // The parameters of a payment page request.
  static account::OrderedJson PayLinkParameters(const PaymentComponentData& data, const std::string& amount,
                                                const std::string& orderType, const std::string& channelCode,
                                                const PayConfigResp& config);
  static void GetPayLink(const PaymentComponentData& data, const std::string& amount, const std::string& orderType,
                         const std::string& channelCode, const PayConfigResp& config,
                         std::function<void(bool, PayLinkResp)> callback);
  static void GetGem(std::function<void(bool, LoadGameData)> callback);
  static void SaveData(int32_t count, std::function<void(bool)> callback);
};

}  // namespace payments
