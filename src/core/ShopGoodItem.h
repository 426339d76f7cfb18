// A web-pay goods record built from a shop-table row.
#pragma once

#include <cstdint>
#include <string>

namespace Master {

struct ShopGoodItem {
  // 0 = credited through the pay callback, 1 = the no-ads item.
  int32_t type = 0;
  int32_t id = 0;
  // -1 = unlimited.
  int32_t rewardCount = 0;
  std::string iconName;
  std::string iconUrl;
  double price = 0;
  // 1 = gems.
  int32_t itemType = 0;
};

}  // namespace Master
