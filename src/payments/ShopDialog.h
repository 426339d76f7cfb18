// The web shop: one entry per goods item of the web payment client; buying an item of type 0
// or 1 starts a web payment.
#pragma once

#include <cstdint>
#include <string>

#include "core/ShopGoodItem.h"
#include "ui/SDialogX.h"

namespace uitk {
class GList;
class GObject;
}  // namespace uitk

namespace payments {

class ShopDialog : public Master::SDialogX<ShopDialog> {
 public:
  static constexpr const char* kPurchaseSuccessful = "Purchase Successful";
  static constexpr const char* kTestNotice = "。。。。。Test。。。。。";

  void OnInit() override;
  void OnEnter() override;
  void OnExit() override {}
  void InitTouchListener() override;

  void InitItemList();
  void ClickShopItem(const Master::ShopGoodItem& item, uitk::GObject* node);
  void BuyItem(const Master::ShopGoodItem& item, uitk::GObject* node);
  // The pay callback's credit: a log line and the notice.
  static void onSuccessPurchaser(const Master::ShopGoodItem& item);

  // "+∞" for an unlimited count, else "+" and the count with thousands separators.
  static std::string CountText(int32_t rewardCount);

  uitk::GList* itemList() const { return _itemList; }

 private:
  uitk::GList* _itemList = nullptr;
};

}  // namespace payments
