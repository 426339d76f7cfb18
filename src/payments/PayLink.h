// The payment page address of the second RequestPay form: the page base with the goods, the
// contact and policy addresses, the user and the back-end base, every value escaped.
#pragma once

#include <string>
#include <string_view>

#include "core/ShopGoodItem.h"
#include "sdk/ParamConfigs.h"

namespace payments {

class PayLink {
 public:
  // Percent-escapes everything but letters, digits and "-_.~".
  static std::string Escape(std::string_view text);
  // h5_url + "?" + amount, payChannel, sourceLink, contactUsEmail, policy, item_path, item_id,
  // item_info, userId, host and (when set) currency, joined by "&".
  static std::string PageAddress(const Master::ParamConfigs& configs, const Master::ShopGoodItem& good,
                                 const std::string& price, const std::string& userId);
  // "∞" for -1, else the decimal number.
  static std::string CountToStr(int32_t count);
};

}  // namespace payments
