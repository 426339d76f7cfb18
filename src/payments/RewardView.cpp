/*
 * Shows the count and icon of one reward in a dialog. The widgets come with OnEnter and the reward
 * with SetData; both call Apply, so either may come first.
 */
#include "payments/RewardView.h"

#include <string>

#include "payments/PayScreenText.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GLoader.h"
#include "ui/SDialogManager.h"

namespace payments {

void RewardView::OnInit() { SetContentWith("UserLogin", "RewardView", FixMode::Center); }

void RewardView::OnEnter() {
  uitk::GComponent* content = contentPane();
  if (!content) return;
  _num = content->GetChild("num");
  _icon = dynamic_cast<uitk::GLoader*>(content->GetChild("icon"));
  Apply();
}

void RewardView::InitTouchListener() {
  AddButtonClick(
      "com.Close", [this] { Close(); }, 0);
}

void RewardView::SetData(const account::PayNetReward& reward) {
  _payNetReward = reward;
  _hasData = true;
  Apply();
}

void RewardView::Apply() {
  // Keeps OnEnter from showing a default reward before SetData has run.
  if (!_hasData) return;
  SetLiveText(_num, std::to_string(_payNetReward.itemCount));
  if (_icon) _icon->url(_payNetReward.iconUrl);
}

// The queued call captures a copy of the reward, because the caller's reference may be gone by the
// time the other dialogs have closed.
void RewardView::Show(const account::PayNetReward& reward) {
  if (isShowing()) {
    // One view per class is open at a time: the next one follows when the dialogs have closed.
    Master::SDialogManager::instance().AddDialogToWaitList([reward] { Show(reward); });
    return;
  }
  if (auto view = OpenDialog()) view->SetData(reward);
}

}  // namespace payments
