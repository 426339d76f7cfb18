#include <gtest/gtest.h>

#include <string>

#include "core/Util.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

class ShopCatalogueTest : public bktest::RuntimeFixture {};

TEST_F(ShopCatalogueTest, PackagedTableIsNumberedFromZeroAndHoldsTheStorePacks) {
  const auto& rows = Util::ShopItemCfg();
  ASSERT_FALSE(rows.empty());
  int32_t expected = 0;
  for (const auto& [id, row] : rows) EXPECT_EQ(id, expected++);
  for (const char* pack : {"sm_gems_099", "sm_coin_099", "sm_gemscoin_099"}) {
    bool found = false;
    for (const auto& entry : rows) found = found || entry.second.IapProductId == pack;
    EXPECT_TRUE(found) << pack;
  }
}

TEST_F(ShopCatalogueTest, ProductRecordsCopyTheRowsInKeyOrderAndAreCached) {
  const auto& products = Util::GetShopItemData();
  ASSERT_EQ(products.size(), Util::ShopItemCfg().size());
  for (size_t k = 0; k < products.size(); ++k) {
    const ShopItemRow& row = Util::ShopItemCfg().at(static_cast<int32_t>(k));
    EXPECT_EQ(products[k].ProductId, static_cast<int32_t>(k));
    EXPECT_EQ(products[k].IapProductId, row.IapProductId);
    EXPECT_EQ(products[k].ProductTitle, row.ProductTitle);
    EXPECT_EQ(products[k].Price, row.Price);
    EXPECT_EQ(products[k].propCount, row.propCount);
    EXPECT_EQ(products[k].ItemImageName, row.ItemImageName);
  }
  EXPECT_EQ(&Util::GetShopItemData(), &products);
}

TEST_F(ShopCatalogueTest, GoodsRecordsCarryIconUrlAndTwoDecimalPrice) {
  const auto& goods = Util::GetShopGoodItem();
  ASSERT_EQ(goods.size(), Util::ShopItemCfg().size());
  const ShopItemRow& first = Util::ShopItemCfg().at(0);
  EXPECT_EQ(goods[0].type, 0);
  EXPECT_EQ(goods[0].id, 0);
  EXPECT_EQ(goods[0].rewardCount, first.propCount);
  EXPECT_EQ(goods[0].iconName, first.WGuiItemUrl);
  EXPECT_EQ(goods[0].iconUrl, "ui://UserLogin/" + first.WGuiItemUrl);
  EXPECT_EQ(goods[0].itemType, first.itemType);
  // The table's 0.99 is a single-precision value; the record holds it rounded to cents.
  EXPECT_EQ(goods[0].price, 0.99);
}

}  // namespace
}  // namespace Master
