// The reward views: one per reward of a credited claim (one at a time, the next after the
// dialogs closed), and the second reward dialog that closes itself.
#include <gtest/gtest.h>

#include "payments/RewardView.h"
#include "payments/ShopDialog.h"
#include "payments/ShopScreenFixture.h"
#include "payments/WebPayRewardDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GLoader.h"

namespace paytest {
namespace {

using payments::RewardView;
using payments::WebPayRewardDialog;

class RewardViewTest : public ShopScreenFixture {
 protected:
  // Looks the view up afresh on each call, so a test sees whichever one is open now. Callers
  // assert isShowing() first, because they dereference the result.
  std::shared_ptr<RewardView> View() { return Master::SDialogManager::instance().GetDialog<RewardView>(); }
};

TEST_F(RewardViewTest, EachCreditedRewardIsShownInTurn) {
  SignIn("reward@example.com");
  NewPaidOrder(300);
  NewPaidOrder(45);
  // The balance is taken before the reward list is asked for, so the check measures 300 + 45 = 345
  // whatever the wallet held.
  const int32_t before = wallet().GetGems();
  pay().RequestRewardList();
  Settle();
  Settle();
  EXPECT_EQ(wallet().GetGems(), before + 345);

  ASSERT_TRUE(RewardView::isShowing());
  Animate(0.6f);
  // Holding this pointer keeps the closed view alive, so its address cannot be reused and the
  // comparison with the second view means two distinct objects.
  auto first = View();
  const int32_t firstCount = first->payNetReward().itemCount;
  EXPECT_EQ(TextAt(first->contentPane(), "num"), std::to_string(firstCount));
  EXPECT_EQ(dynamic_cast<uitk::GLoader*>(Child(first->contentPane(), "icon"))->url(), "ui://UserLogin/内购商品_g_1");
  {
    auto picture = Picture("RewardView");
    EXPECT_LT(picture.Brightness(8, 8), 40) << "dimmed around the view";
    // Ink() samples every second pixel across and down, so 200 stands for roughly 800 screen
    // pixels that differ from the box's most common colour.
    EXPECT_GT(picture.Ink(first->contentPane()->GetChild("icon")), 200) << "the reward picture is drawn";
    EXPECT_GT(picture.Ink(first->contentPane()->GetChild("num")), 50) << "the count is drawn";
  }

  ASSERT_TRUE(Tap(Child(first->contentPane(), "com.Close")));
  EXPECT_FALSE(RewardView::isShowing());
  Animate(0.5f);
  EXPECT_FALSE(RewardView::isShowing()) << "the next view waits a second with no dialog open";
  // 0.5 s and 0.7 s make 1.2 s since the close, which passes the one-second wait.
  Animate(0.7f);
  ASSERT_TRUE(RewardView::isShowing());
  auto second = View();
  EXPECT_NE(second, first);
  // Either reward may come first: 300 leaves 45 and 45 leaves 300. Showing the same one twice
  // would give 600 or 90.
  EXPECT_EQ(firstCount + second->payNetReward().itemCount, 345);
  EXPECT_EQ(TextAt(second->contentPane(), "num"), std::to_string(second->payNetReward().itemCount));
}

TEST_F(RewardViewTest, TheSecondRewardDialogShowsTheGoodsAndClosesItselfOnce) {
  const auto& good = payments::WebPayManager::goodItems().front();
  auto dialog = WebPayRewardDialog::OpenDialog(good.id);
  ASSERT_TRUE(dialog->goodItem());
  EXPECT_EQ(dialog->goodItem()->id, good.id);
  EXPECT_EQ(dialog->contentPane()->GetController("icon")->selectedPage(), "hf");
  EXPECT_EQ(dynamic_cast<uitk::GLoader*>(dialog->contentPane()->GetChild("icon"))->url(), good.iconUrl);
  EXPECT_EQ(TextAt(dialog->contentPane(), "reward1"), payments::ShopDialog::CountText(good.rewardCount));
  EXPECT_EQ(TextAt(dialog->contentPane(), "reward2"), payments::ShopDialog::CountText(good.rewardCount));
  EXPECT_FALSE(dialog->contentPane()->GetChild("btnClaim")->visible());
  Animate(1.0f);
  {
    auto picture = Picture("WebPayRewardDialog");
    EXPECT_GT(picture.Ink(dialog->contentPane()->GetChild("icon")), 200) << "the goods picture is drawn";
    EXPECT_GT(picture.Ink(dialog->contentPane()->GetChild("reward1")), 50) << "the count is drawn";
  }
  EXPECT_TRUE(WebPayRewardDialog::isShowing());
  // The dialog was still open after 1.0 s; by 2.2 s in total it must have closed by itself, with
  // no tap.
  Animate(1.2f);
  EXPECT_FALSE(WebPayRewardDialog::isShowing());
  EXPECT_TRUE(dialog->isRewarded());
  // A later call does nothing more.
  dialog->RewardItem();
  EXPECT_FALSE(dialog->isOpen());
}

}  // namespace
}  // namespace paytest
