/*
 * Fills the web shop list from the goods table whenever the dialog is entered and routes a click
 * on a buy button by the item's type. Types 0 and 1 go to WebPayManager, which keeps the success
 * callback until the payment is rewarded; types 2 and 3 show a notice.
 */
#include "payments/ShopDialog.h"

#include "core/Util.h"
#include "payments/PayScreenLog.h"
#include "payments/PayScreenText.h"
#include "payments/WebPayManager.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GLoader.h"
#include "ui/BigTips.h"

namespace payments {
// The value -1 stands for an unlimited count and must be tested before formatting.
std::string ShopDialog::CountText(int32_t rewardCount) {
  return rewardCount == -1 ? "+∞" : "+" + Master::Util::ToThousandsString(rewardCount);
}

void ShopDialog::OnInit() { SetContentWith("UserLogin", "商店页面", FixMode::Center); }

void ShopDialog::OnEnter() { InitItemList(); }

void ShopDialog::InitTouchListener() {
  AddButtonClick(
      "closeBtn", [this] { Close(); }, 0);
}

void ShopDialog::InitItemList() {
  uitk::GComponent* content = contentPane();
  _itemList = content ? dynamic_cast<uitk::GList*>(content->GetChild("itemList")) : nullptr;
  if (!_itemList) return;
  // The entries of an earlier visit go back to the pool first; otherwise entering again would list
  // the goods twice.
  _itemList->RemoveChildrenToPool();
  for (const Master::ShopGoodItem& item : WebPayManager::goodItems()) {
    uitk::GObject* node = _itemList->AddItemFromPool();
    uitk::GComponent* entry = node ? node->asCom() : nullptr;
    if (!entry) continue;
    BindEntryTexts(entry);
    SetLiveText(entry->GetChild("count"), CountText(item.rewardCount));
    // The entry shows its own goods picture, not the design's sample.
    if (auto* icon = dynamic_cast<uitk::GLoader*>(entry->GetChild("icon"))) icon->url(item.iconUrl);
    if (item.id == 99) {
      node->grayed(false);
      node->touchable(true);
    }
    // The click handler runs long after the loop, so it holds its own copy of the item instead of
    // a reference into the goods table.
    const Master::ShopGoodItem copy = item;
    AddButtonClick(
        entry->GetChild("btnBuy"), [this, copy, node] { ClickShopItem(copy, node); }, 1.0f);
  }
}

void ShopDialog::ClickShopItem(const Master::ShopGoodItem& item, uitk::GObject* node) {
  switch (item.type) {
    case 0:
    case 1:
      // RewardGoodsItem runs this callback for type 0; for type 1 it stores the no-ads flag
      // instead.
      WebPayManager::Instance().RequestPay(item.id, [item](int32_t, int32_t) { onSuccessPurchaser(item); });
      break;
    case 2:
    case 3: BuyItem(item, node); break;
    default: break;
  }
}

void ShopDialog::BuyItem(const Master::ShopGoodItem&, uitk::GObject*) { Master::BigTips::ShowTips(kTestNotice); }

void ShopDialog::onSuccessPurchaser(const Master::ShopGoodItem&) {
  PayScreenLog("onSuccessPurchaser");
  Master::BigTips::ShowTips(PayScreenText(kPurchaseSuccessful));
}

}  // namespace payments
