// One row of the packaged "ShopItem" shop table; JSON members carry the field names.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Master {

struct ShopItemRow {
  int32_t ProductId = 0;
  std::string ProductTitle;
  std::string IapProductId;
  float Price = 0;
  std::string PriceType;
  int32_t propCount = 0;
  std::string ProductDescribe;
  std::string WGuiItemUrl;
  std::string ItemImageName;
  int32_t itemType = 0;
};

// Missing members keep their defaults.
void from_json(const nlohmann::json& json, ShopItemRow& row);

}  // namespace Master
