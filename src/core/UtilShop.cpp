// Util: the shop catalogue, read once from the packaged "ShopItem" table.
#include <cfenv>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "core/Util.h"
#include "core/base/SystemState.h"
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

Catalogue& catalogue() { return SystemState::Of<Catalogue>(); }

// Nearest with halves to even, at two decimals.
double RoundPrice(double price) { return std::nearbyint(price * 100.0) / 100.0; }

const std::map<int32_t, ShopItemRow>& Rows() {
  if (!catalogue().loaded) Util::ShopItemInit();
  return catalogue().rows;
}

// Built once from the rows with product ids 0 .. count - 1, in that order.
template <class R, class F>
const std::vector<R>& CachedByProductId(std::optional<std::vector<R>>& cache, F make) {
  if (cache) return *cache;
  const auto& rows = Rows();
  std::vector<R> records;
  records.reserve(rows.size());
  for (int32_t k = 0; k < static_cast<int32_t>(rows.size()); ++k) records.push_back(make(rows.at(k)));
  cache = std::move(records);
  return *cache;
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
  return CachedByProductId(catalogue().products, [](const ShopItemRow& row) {
    return GeneralProductItemData{row.ProductId, row.IapProductId, row.ProductTitle, row.ProductDescribe, row.Price,
                                  row.PriceType, row.propCount,    row.WGuiItemUrl,  row.ItemImageName};
  });
}

const std::vector<ShopGoodItem>& Util::GetShopGoodItem() {
  return CachedByProductId(catalogue().goods, [](const ShopItemRow& row) {
    return ShopGoodItem{0,
                        row.ProductId,
                        row.propCount,
                        row.WGuiItemUrl,
                        "ui://UserLogin/" + row.WGuiItemUrl,
                        RoundPrice(row.Price),
                        row.itemType};
  });
}

}  // namespace Master
