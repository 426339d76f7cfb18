/*
 * Shows one goods item's icon and reward count, then closes itself on a timer. The id taken in
 * InitData selects the item in OnEnter, so it must be set first; an id that matches no goods item
 * leaves the reward fields unfilled, yet the timer still runs. RewardItem ends the dialog and
 * credits nothing itself.
 */
#include "payments/WebPayRewardDialog.h"

#include <memory>
#include <string>

#include "core/Util.h"
#include "payments/PayScreenText.h"
#include "payments/ShopDialog.h"
#include "payments/WebPayManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GLoader.h"
#include "ui/tw.h"

namespace payments {

void WebPayRewardDialog::InitData(const Args& args) { _goodsId = TryGetArgs<int32_t>(args, 0, 0); }

void WebPayRewardDialog::OnInit() { SetContentWith("UserLogin", "内购奖励", FixMode::Center); }

void WebPayRewardDialog::OnEnter() {
  uitk::GComponent* content = contentPane();
  if (!content) return;
  if (uitk::Controller* icon = content->GetController("icon")) icon->selectedPage("hf");
  if (const Master::ShopGoodItem* item = WebPayManager::GetGoodsItem(_goodsId)) _goodItem = *item;
  _icon = dynamic_cast<uitk::GLoader*>(content->GetChild("icon"));
  if (_goodItem) {
    if (_icon) _icon->url(_goodItem->iconUrl);
    const std::string count = ShopDialog::CountText(_goodItem->rewardCount);
    SetLiveText(content->GetChild("reward1"), count);
    SetLiveText(content->GetChild("reward2"), count);
  }
  if (auto* claim = content->GetChild("btnClaim")) claim->visible(false);
  // The callback holds only a weak reference, so the pending timer does not keep the dialog alive;
  // if the dialog is gone when it fires, nothing happens.
  std::weak_ptr<uitk::GObject> weak = weak_from_this();
  Master::tw::RunTween(this, Master::tw::Callback(kCloseAfterSeconds, [weak] {
                         if (auto dialog = std::dynamic_pointer_cast<WebPayRewardDialog>(weak.lock()))
                           dialog->RewardItem();
                       }));
}

void WebPayRewardDialog::RewardItem() {
  if (_isRewarded) return;
  // Set before Close so that a repeated call returns early.
  _isRewarded = true;
  Close();
}

}  // namespace payments
