// A store product as listed by the general product list, copied from a shop-table row.
#pragma once

#include <cstdint>
#include <string>

namespace Master {

struct GeneralProductItemData {
  int32_t ProductId = 0;
  std::string IapProductId;
  std::string ProductTitle;
  std::string ProductDescribe;
  float Price = 0;
  std::string PriceType;
  int32_t propCount = 0;
  std::string WGuiItemUrl;
  std::string ItemImageName;
};

}  // namespace Master
