/*
 * Fills a shop row from a JSON object, overwriting each field whether or not its member is
 * present.
 */
#include "core/ShopItemRow.h"

#include <nlohmann/json.hpp>

namespace Master {

void from_json(const nlohmann::json& json, ShopItemRow& row) {
  // value() falls back only when the member is absent; one of an incompatible type, null included,
  // throws.
  row.ProductId = json.value("ProductId", 0);
  row.ProductTitle = json.value("ProductTitle", "");
  row.IapProductId = json.value("IapProductId", "");
  row.Price = json.value("Price", 0.0f);
  row.PriceType = json.value("PriceType", "");
  row.propCount = json.value("propCount", 0);
  row.ProductDescribe = json.value("ProductDescribe", "");
  row.WGuiItemUrl = json.value("WGuiItemUrl", "");
  row.ItemImageName = json.value("ItemImageName", "");
  row.itemType = json.value("itemType", 0);
}

}  // namespace Master
