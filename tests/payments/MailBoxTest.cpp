// The mail box against the reference back end: the reward history's entries with their read
// marks, stored as "mail_" + order id and kept across a restart; the empty and loading states.
#include <gtest/gtest.h>

#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "language/LanguageMgr.h"
#include "payments/MailDataView.h"
#include "payments/MailDialog.h"
#include "payments/OpenMail.h"
#include "payments/ShopDialog.h"
#include "payments/ShopScreenFixture.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/BigTips.h"

namespace paytest {
namespace {

using payments::MailDataView;
using payments::MailDialog;

class MailBoxTest : public ShopScreenFixture {
 protected:
  // Claimed orders are the history.
  std::string ClaimedOrder(int32_t count) {
    const std::string id = NewPaidOrder(count);
    EXPECT_EQ(server->storage().ClaimOrders(accountId(), {id}, RealNow()).size(), 1u);
    return id;
  }
  std::shared_ptr<MailDialog> OpenBox() {
    auto box = MailDialog::OpenDialog();
    EXPECT_EQ(box->typeColl()->selectedIndex(), MailDialog::Loading);
    Settle();
    Animate(0.6f);
    return box;
  }
  static int Page(uitk::GObject* entry, const char* controller) {
    return entry->asCom()->GetController(controller)->selectedIndex();
  }
  // Entries by order id: (state, open).
  std::map<std::string, std::pair<int, int>> Marks(MailDialog& box) {
    std::map<std::string, std::pair<int, int>> marks;
    for (int i = 0; i < box.list()->numItems(); ++i) {
      uitk::GObject* entry = box.list()->GetChildAt(i);
      marks[box.payNetRewards()[i].orderId] = {Page(entry, "state"), Page(entry, "open")};
    }
    return marks;
  }
};

TEST_F(MailBoxTest, UnreadMarksFollowTheStoredKeysAcrossARestart) {
  SignIn("mail@example.com");
  const std::string a = ClaimedOrder(100), b = ClaimedOrder(550), c = ClaimedOrder(1200);
  // Opened on an earlier day.
  Master::PlayerPrefsMgr::SetInt("mail_" + b, 1);

  auto box = OpenBox();
  ASSERT_EQ(box->typeColl()->selectedIndex(), MailDialog::List);
  ASSERT_EQ(box->list()->numItems(), 3);
  EXPECT_EQ(Marks(*box), (std::map<std::string, std::pair<int, int>>{{a, {1, 0}}, {b, {0, 0}}, {c, {1, 0}}}));
  for (int i = 0; i < 3; ++i) {
    const auto& reward = box->payNetRewards()[i];
    // The order's own time, in seconds.
    const auto order = server->storage().FindOrder(reward.orderId);
    ASSERT_TRUE(order);
    EXPECT_EQ(TextAt(box->list()->GetChildAt(i), "time"), Master::Util::TimeStampFormat(order->createdMs / 1000)) << i;
    EXPECT_EQ(reward.customize, "diamonds");
  }
  {
    auto picture = Picture("MailDialog");
    EXPECT_GT(picture.Brightness(540, 1500), 120) << "the box's panel covers the screen";
    EXPECT_GT(picture.Ink(box->contentPane()->GetChild("title")), 50);
    EXPECT_GT(picture.Ink(box->list()->GetChildAt(0)), 200) << "the first entry is drawn";
  }

  // Opening the mail of c: read, stored, open, and its view shows what it held.
  int index = 0;
  while (box->payNetRewards()[index].orderId != c) ++index;
  uitk::GObject* entry = box->list()->GetChildAt(index);
  ASSERT_TRUE(Tap(entry));
  EXPECT_EQ(Page(entry, "state"), 0);
  EXPECT_EQ(Page(entry, "open"), 1);
  EXPECT_EQ(Master::PlayerPrefsMgr::GetInt("mail_" + c), 1);
  ASSERT_TRUE(MailDataView::isShowing());
  auto view = Master::SDialogManager::instance().GetDialog<MailDataView>();
  const std::string amount = box->payNetRewards()[index].amount == 0.99f ? "0.99" : "?";
  EXPECT_EQ(TextAt(view->contentPane(), "com.contentTxt"),
            "Your " + amount +
                "USD recharge contains 1200 diamonds, which have been successfully sent to your corresponding game "
                "account. Please check it in time.Have a great gaming experience!");
  Animate(0.6f);
  {
    auto picture = Picture("MailDataView");
    EXPECT_GT(picture.Ink(Child(view->contentPane(), "com.contentTxt")), 200) << "the mail text is drawn";
  }
  // "CloseBack" closes the view; the box's callback is kept, never called: the entry stays open.
  ASSERT_TRUE(Tap(Child(view->contentPane(), "com.CloseBack")));
  EXPECT_FALSE(MailDataView::isShowing());
  Animate(0.5f);
  EXPECT_EQ(Page(entry, "open"), 1);
  ASSERT_TRUE(Tap(box->contentPane()->GetChild("Close")));
  EXPECT_FALSE(MailDialog::isShowing());

  // A later start reads the marks back.
  RestartGame();
  SignIn("mail@example.com");
  auto again = OpenBox();
  EXPECT_EQ(Marks(*again), (std::map<std::string, std::pair<int, int>>{{a, {1, 0}}, {b, {0, 0}}, {c, {0, 0}}}));
}

TEST_F(MailBoxTest, AnEmptyHistoryShowsTheEmptyPage) {
  SignIn("nomail@example.com");
  // A paid order that is not claimed yet is not history.
  NewPaidOrder(100);
  auto box = OpenBox();
  EXPECT_EQ(box->typeColl()->selectedIndex(), MailDialog::Empty);
  EXPECT_EQ(box->list()->numItems(), 0);
  auto picture = Picture("MailDialog-empty");
  EXPECT_GT(picture.Ink(box->contentPane()->GetChild("empty")), 50) << "the empty note is drawn";
  // A missing list leaves the page as it is.
  box->ListInit(nullptr);
  EXPECT_EQ(box->typeColl()->selectedIndex(), MailDialog::Empty);
}

TEST_F(MailBoxTest, WithoutALogInTheButtonOpensNothingAndTheBoxKeepsLoading) {
  engine::GameObject* host = engine::GameObject::Create("MailButton");
  host->AddComponent<payments::OpenMail>()->Open();
  EXPECT_FALSE(MailDialog::isShowing());

  auto box = MailDialog::OpenDialog();
  StepFrames(200);
  Settle();
  EXPECT_EQ(box->typeColl()->selectedIndex(), MailDialog::Loading);
  EXPECT_EQ(AccessCount("/hpay/reward/list_history"), 0u);
  box->Close();
  Animate(0.5f);

  SignIn("button@example.com");
  host->GetComponent<payments::OpenMail>()->Open();
  EXPECT_TRUE(MailDialog::isShowing());
  Settle();
  EXPECT_EQ(AccessCount("/hpay/reward/list_history"), 1u);
}

TEST_F(MailBoxTest, InChineseTheMailAndTheNoticeUseTheLanguageTable) {
  Language2::LanguageMgr::curLanguageKey("zh");
  account::PayNetReward reward;
  reward.amount = 4.99f;
  reward.itemCount = 550;
  reward.orderId = "o-zh";
  auto view = MailDataView::OpenDialog();
  view->SetData(reward);
  EXPECT_EQ(TextAt(view->contentPane(), "com.contentTxt"),
            "你充值的4.99美元包含550颗钻石，已成功发放到对应的游戏账号，请及时查收。祝你游戏愉快！");
  Animate(0.6f);
  auto picture = Picture("MailDataView-zh");
  EXPECT_GT(picture.Ink(Child(view->contentPane(), "com.contentTxt")), 200) << "the Chinese text is drawn";
  // A switch while it is open leaves the mail's own text in place of the design's sample.
  Language2::LanguageMgr::curLanguageKey("en");
  EXPECT_EQ(TextAt(view->contentPane(), "com.contentTxt").rfind("你充值的4.99美元包含550颗钻石", 0), 0u);
  EXPECT_EQ(TextAt(view->contentPane(), "com.title"), "Mail");
  Language2::LanguageMgr::curLanguageKey("zh");

  payments::ShopDialog::onSuccessPurchaser({});
  ASSERT_FALSE(Master::BigTips::counted().empty());
  EXPECT_EQ(Master::BigTips::counted().back()->text(), "购买成功");
}

}  // namespace
}  // namespace paytest
