/*
 * Fills the web payment client's hooks with functions that open the pay screens, and registers two
 * dialogs. The functions capture nothing, so they depend on no object's lifetime. Showing the
 * waiting tips turns touch off for the whole root and hiding them turns it on again, so each show
 * needs its hide.
 */
#include "payments/PayScreens.h"

#include "payments/MailDialog.h"
#include "payments/PaymentComponentDialog.h"
#include "payments/RewardView.h"
#include "payments/ShopDialog.h"
#include "payments/WebPayHooks.h"
#include "payments/WebPayRequesting.h"
#include "platform/uitk/GRoot.h"
#include "ui/DialogRegistry.h"

namespace payments {

void PayScreens::Install() {
  auto& hooks = WebPayHooks::Of();
  hooks.openPaymentDialog = [](const PaymentComponentData& data) { PaymentComponentDialog::OpenDialog(data); };
  hooks.openRewardView = [](const account::PayNetReward& reward) { RewardView::Show(reward); };
  hooks.showRequestingTips = [] {
    if (uitk::GRoot* root = uitk::GRoot::inst()) root->touchable(false);
    WebPayRequesting::OpenDialog();
  };
  hooks.hideRequestingTips = [] {
    Master::SDialogManager::instance().CloseDialog<WebPayRequesting>();
    if (uitk::GRoot* root = uitk::GRoot::inst()) root->touchable(true);
  };
  Master::DialogRegistry::Register<ShopDialog>();
  Master::DialogRegistry::Register<MailDialog>();
}

}  // namespace payments
