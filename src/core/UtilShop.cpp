// Util: the shop catalogue, read once from the packaged "ShopItem" table.
#include <cfenv>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "core/Util.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Master {
namespace {

struct Catalogue {
  bool loaded = false;
  std::map<int32_t, ShopItemRow> rows;
  std::optional<std::vector<GeneralProductItemData>> products;
  std::optional<std::vector<ShopGoodItem>> goods;
};

Catalogue& catalogue() {
  static Catalogue instance;
  return instance;
}

// Nearest with halves to even, at two decimals.
double RoundPrice(double price) { return std::nearbyint(price * 100.0) / 100.0; }

const std::map<int32_t, ShopItemRow>& Rows() {
  if (!catalogue().loaded) Util::ShopItemInit();
  return catalogue().rows;
}

}  // namespace

void Util::ShopItemInit() {
  Catalogue& c = catalogue();
  c.loaded = true;
  c.rows.clear();
  const auto text = engine::Resources::LoadText("ShopItem");
  if (!text) {
    engine::Debug::LogError("Util->ShopItemInit: the ShopItem table is missing");
    return;
  }
  try {
    for (const ShopItemRow& row : nlohmann::json::parse(*text).get<std::vector<ShopItemRow>>()) {
      c.rows[row.ProductId] = row;
    }
  } catch (const std::exception& e) {
    c.rows.clear();
    engine::Debug::LogError(std::string("Util->ShopItemInit: the ShopItem table does not parse, ") + e.what());
  }
}

const std::map<int32_t, ShopItemRow>& Util::ShopItemCfg() { return Rows(); }

const std::vector<GeneralProductItemData>& Util::GetShopItemData() {
  Catalogue& c = catalogue();
  if (c.products) return *c.products;
  const auto& rows = Rows();
  std::vector<GeneralProductItemData> products;
  for (int32_t k = 0; k < static_cast<int32_t>(rows.size()); ++k) {
    const ShopItemRow& row = rows.at(k);
    products.push_back({row.ProductId, row.IapProductId, row.ProductTitle, row.ProductDescribe, row.Price,
                        row.PriceType, row.propCount, row.WGuiItemUrl, row.ItemImageName});
  }
  c.products = std::move(products);
  return *c.products;
}

const std::vector<ShopGoodItem>& Util::GetShopGoodItem() {
  Catalogue& c = catalogue();
  if (c.goods) return *c.goods;
  const auto& rows = Rows();
  std::vector<ShopGoodItem> goods;
  for (int32_t k = 0; k < static_cast<int32_t>(rows.size()); ++k) {
    const ShopItemRow& row = rows.at(k);
    goods.push_back({0, row.ProductId, row.propCount, row.WGuiItemUrl, "ui://UserLogin/" + row.WGuiItemUrl,
                     RoundPrice(row.Price), row.itemType});
  }
  c.goods = std::move(goods);
  return *c.goods;
}

}  // namespace Master
