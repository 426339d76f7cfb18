// The web shop and the payment-channel dialog against the reference back end: the shop lists
// the goods items, buying one fetches the pay configuration and lists its channels, and the
// chosen channel's payment page is asked for and opened in the browser.
#include <gtest/gtest.h>

#include "core/Util.h"
#include "language/LanguageMgr.h"
#include "payments/PaymentComponentDialog.h"
#include "payments/ShopDialog.h"
#include "payments/ShopScreenFixture.h"
#include "payments/WebPayRequesting.h"
#include "platform/engine/Application.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GLoader.h"
#include "ui/BigTips.h"

namespace paytest {
namespace {

using payments::PaymentComponentDialog;
using payments::ShopDialog;

// Titles of the tips BigTips counts, in its order. Tests compare the whole list, so a surplus or
// repeated notice fails as surely as a lacking one.
std::vector<std::string> Notices() {
  std::vector<std::string> titles;
  for (const auto* tips : Master::BigTips::counted()) titles.push_back(tips->text());
  return titles;
}

class ShopScreenTest : public ShopScreenFixture {
 protected:
  std::shared_ptr<ShopDialog> OpenShop() {
    auto shop = ShopDialog::OpenDialog();
    Animate(0.6f);
    return shop;
  }
  // Taps the shop's Buy button of the entry at `index` and waits for the channel dialog.
  std::shared_ptr<PaymentComponentDialog> Buy(ShopDialog& shop, int index) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
    // After a failure the method goes on, so callers test the returned pointer before using it.
    EXPECT_TRUE(Tap(Child(shop.itemList()->GetChildAt(index), "btnBuy")));
    EXPECT_TRUE(StepUntil([] { return PaymentComponentDialog::isShowing(); }));
    Animate(0.6f);
    return Master::SDialogManager::instance().GetDialog<PaymentComponentDialog>();
  }
};

TEST_F(ShopScreenTest, ListsTheGoodsAndPaysThroughTheChosenChannel) {
  SignIn("buyer@example.com");
  auto shop = OpenShop();
  const auto& goods = payments::WebPayManager::goodItems();
  ASSERT_FALSE(goods.empty());
  ASSERT_EQ(shop->itemList()->numItems(), static_cast<int>(goods.size()));
  for (size_t i = 0; i < goods.size(); ++i) {
    uitk::GObject* entry = shop->itemList()->GetChildAt(static_cast<int>(i));
    EXPECT_EQ(TextAt(entry, "count"), "+" + Master::Util::ToThousandsString(goods[i].rewardCount)) << i;
    EXPECT_EQ(dynamic_cast<uitk::GLoader*>(Child(entry, "icon"))->url(), goods[i].iconUrl) << i;
  }
  {
    auto picture = Picture("ShopDialog");
    EXPECT_LT(picture.Brightness(8, 8), 40) << "the modal layer dims the screen around the shop";
    EXPECT_GT(picture.Brightness(100, 1000), 120) << "the shop's panel";
    EXPECT_GT(picture.Ink(shop->contentPane()->GetChild("title")), 50) << "the title is drawn";
    EXPECT_GT(picture.Ink(Child(shop->itemList()->GetChildAt(0), "count")), 50) << "the first count is drawn";
  }

  const auto& good = goods[1];
  auto pay = Buy(*shop, 1);
  ASSERT_TRUE(pay);
  EXPECT_EQ(netLoadingOpens, 1);
  EXPECT_EQ(netLoadingCloses, 1);
  EXPECT_TRUE(log.Contains("PayMethodDialog--- 成功获取支付配置"));
  EXPECT_TRUE(log.Contains(" pay men com"));
  ASSERT_TRUE(pay->curData());
  EXPECT_EQ(pay->curData()->goods, good.rewardCount);
  EXPECT_EQ(TextAt(pay->contentPane(), "view.price.priceTxt"), "$" + pay->curData()->priceTxt);
  // The dialog prints the bare number where the shop adds a plus sign and thousands separators:
  // 1000 reads 1000 here and +1,000 there.
  EXPECT_EQ(TextAt(pay->contentPane(), "view.goods.goodsTxt"), std::to_string(good.rewardCount));
  EXPECT_EQ(dynamic_cast<uitk::GLoader*>(Child(pay->contentPane(), "view.goods.goodsIcon"))->url(), good.iconUrl);

  // Two attributions of two and three channels: five entries in reply order; the fourth
  // channel's picture comes from its own host and the second attribution's icon.
  ASSERT_EQ(pay->channelInfos().size(), 5u);
  ASSERT_EQ(pay->list()->numItems(), 5);
  const std::vector<std::string> codes{"card", "ch2", "ch3", "ch4", "ch5"};
  for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(pay->channelInfos()[i].channel_code, codes[i]);
  // An address is the channel's h5_host followed by its attribution's icon path, without a scheme;
  // the load puts https in front. Index 3 lies past the first attribution's two channels, so it is
  // the second attribution's second channel, ch4, the one with a different host.
  EXPECT_EQ(pay->IconAddress(0), "127.0.0.1:1/icons/wallets.png");
  EXPECT_EQ(pay->IconAddress(3), "localhost:1/icons/cards.png");
  EXPECT_TRUE(log.Contains("zbr load pay ima :https://localhost:1/icons/cards.png"));
  // The pictures cannot be had: each entry stays without one.
  EXPECT_TRUE(StepUntil([&] { return log.Count("Error: ") >= 5; }));
  // Five error lines have been logged by now, so this looks at loaders whose loads have failed,
  // not at ones still waiting.
  for (int i = 0; i < 5; ++i) {
    auto* icon = dynamic_cast<uitk::GLoader*>(Child(pay->list()->GetChildAt(i), "icon"));
    EXPECT_EQ(icon->texture(), nullptr) << i;
    EXPECT_EQ(icon->url(), "") << i;
  }
  {
    auto picture = Picture("PaymentComponentDialog");
    EXPECT_GT(picture.Ink(Child(pay->contentPane(), "view.price.priceTxt")), 50) << "the price is drawn";
    EXPECT_GT(picture.Ink(Child(pay->contentPane(), "view.goods.goodsTxt")), 50) << "the goods count is drawn";
    EXPECT_GT(picture.Ink(pay->list()->GetChildAt(4)), 50) << "the fifth entry is drawn";
  }

  // Choosing the fourth channel closes the dialog and opens its payment page.
  const size_t opened = engine::Application::openedUrls().size();
  ASSERT_TRUE(Tap(pay->list()->GetChildAt(3)));
  // The dialog closes within the tap itself, before any frame has run that could deliver the reply
  // to the link request.
  EXPECT_FALSE(PaymentComponentDialog::isShowing());
  EXPECT_FALSE(pay->curData()) << "closing clears the data";
  EXPECT_EQ(netLoadingOpens, 2);
  ASSERT_TRUE(StepUntil([&] { return engine::Application::openedUrls().size() > opened; }));
  EXPECT_EQ(netLoadingCloses, 2);
  EXPECT_TRUE(log.Contains("PayMethodDialog--- 成功获取H5链接"));
  const std::string url = engine::Application::openedUrls().back();
  const std::string page = server->baseUrl() + "/hpay/page/";
  const std::string suffix = "?uniwebview=1";
  ASSERT_EQ(url.rfind(page, 0), 0u) << url;
  // The order id is what lies between page and suffix. This check keeps it non-empty and the
  // size_t subtractions below from wrapping. With a 32-character prefix, the 13-character suffix
  // and a 55-character url, the id has 55 - 32 - 13 = 10 characters.
  ASSERT_GT(url.size(), page.size() + suffix.size());
  ASSERT_EQ(url.substr(url.size() - suffix.size()), suffix) << url;
  const auto order = server->storage().FindOrder(url.substr(page.size(), url.size() - page.size() - suffix.size()));
  ASSERT_TRUE(order);
  EXPECT_EQ(order->channel, "ch4");
  EXPECT_EQ(order->itemCount, good.rewardCount);
  EXPECT_EQ(order->itemType, good.itemType);
  EXPECT_EQ(order->accountId, accountId());

  // The pay callback credits through the shop: a log line and the notice.
  pay.reset();
  Animate(0.5f);
  // The local dialog pointer named pay hides the fixture's method of that name, so the call has to
  // go through this.
  this->pay().RewardGoodsItem();
  EXPECT_TRUE(log.Contains("onSuccessPurchaser"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Purchase Successful"});
}

TEST_F(ShopScreenTest, ItemTypesChooseWebPaymentTheTestNoticeOrNothing) {
  SignIn("types@example.com");
  auto shop = OpenShop();
  const size_t configs = AccessCount("/hpay/config");
  // A copy, so changing its type leaves the shared goods list as it was.
  Master::ShopGoodItem item = payments::WebPayManager::goodItems().front();
  item.type = 2;
  shop->ClickShopItem(item, nullptr);
  item.type = 3;
  shop->ClickShopItem(item, nullptr);
  item.type = 7;
  shop->ClickShopItem(item, nullptr);
  Animate(0.1f);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"。。。。。Test。。。。。", "。。。。。Test。。。。。"}));
  EXPECT_EQ(AccessCount("/hpay/config"), configs);
  EXPECT_EQ(netLoadingOpens, 0);

  item.type = 1;
  shop->ClickShopItem(item, nullptr);
  EXPECT_TRUE(StepUntil([] { return PaymentComponentDialog::isShowing(); }));
  EXPECT_EQ(AccessCount("/hpay/config"), configs + 1);
}

// Nobody signs in here, so the fixture's checkValidBuy hook answers false and the purchase must
// end there.
TEST_F(ShopScreenTest, WithoutALogInBuyingAsksNothing) {
  auto shop = OpenShop();
  ASSERT_TRUE(Tap(Child(shop->itemList()->GetChildAt(0), "btnBuy")));
  // No event marks a request that was not sent, so a fixed run of 200 frames gives a wrong one
  // time to show up.
  StepFrames(200);
  EXPECT_FALSE(PaymentComponentDialog::isShowing());
  EXPECT_EQ(AccessCount("/hpay/config"), 0u);
  EXPECT_EQ(netLoadingOpens, 0);
  // The close button closes the shop.
  ASSERT_TRUE(Tap(shop->contentPane()->GetChild("closeBtn")));
  EXPECT_FALSE(ShopDialog::isShowing());
}

TEST_F(ShopScreenTest, ThePaymentPageAnswerClosesAndAsksForTheRewards) {
  SignIn("answers@example.com");
  // Only the page's answer asks for the reward list here.
  pay().StopCheckWebRecharge();
  // Lets requests begun by the log-in finish, so that they cannot slip into the first case's
  // count.
  Settle();
  struct Case {
    std::vector<std::string> results;
    int32_t statue;
    bool closed;
    std::string line;
    size_t listRequests;
  };
  // pay_success and pay_failed decide the state and pay_confirm closes. So success then confirm
  // ends Paid with one list request, failure then confirm ends Failed with none, and confirm alone
  // closes with the state still None. pay_pending after a failure leaves the dialog open.
  const std::vector<Case> cases{
      {{"pay_success", "pay_confirm"}, PaymentComponentDialog::Paid, true, "点击确定", 1},
      {{"pay_failed", "pay_confirm"}, PaymentComponentDialog::Failed, true, "Pay Failed", 0},
      {{"pay_failed", "pay_pending"}, PaymentComponentDialog::Failed, false, "", 0},
      {{"pay_confirm"}, PaymentComponentDialog::None, true, "", 0},
  };
  for (const Case& c : cases) {
    // Without this, a line logged by an earlier case could satisfy a later one.
    log.Clear();
    const size_t lists = AccessCount("/hpay/reward/list");
    auto pay = PaymentComponentDialog::OpenDialog(payments::PaymentComponentData{"0.99", "", {}, 100, 1});
    for (const auto& result : c.results) pay->H5PayBack(result);
    // The state stays readable after closing, unlike the dialog's data, and the pointer held here
    // keeps the object alive.
    EXPECT_EQ(pay->payStatue(), c.statue) << c.results.back();
    EXPECT_EQ(PaymentComponentDialog::isShowing(), !c.closed) << c.results.back();
    if (!c.line.empty()) {
      EXPECT_TRUE(log.Contains(c.line)) << c.results.back();
    }
    Settle();
    EXPECT_EQ(AccessCount("/hpay/reward/list") - lists, c.listRequests) << c.results.back();
    // The pending case leaves its dialog open; it is closed here so the next case starts from a
    // closed one.
    if (pay->isOpen()) pay->Close();
    Animate(0.5f);
  }
}

TEST_F(ShopScreenTest, ARefusedPaymentPageOnlyClosesTheWaitingDialog) {
  SignIn("refused@example.com");
  // Built by hand, so no configuration request is made: the waiting dialog opens once here, for
  // the link alone. The price is not a number, and no page comes of the request.
  payments::PaymentComponentData data{"not-a-price", "ui://UserLogin/shop_gem_1", {}, 100, 1};
  payments::Attributions attribution;
  attribution.icon = "/icons/cards.png";
  attribution.channel_infos.push_back({"card", 1, {"127.0.0.1:1", "h"}, 1});
  data.payList.attributions.push_back(attribution);
  auto pay = PaymentComponentDialog::OpenDialog(data);
  Animate(0.6f);
  const size_t opened = engine::Application::openedUrls().size();
  const size_t links = AccessCount("/hpay/link");
  ASSERT_TRUE(Tap(pay->list()->GetChildAt(0)));
  EXPECT_FALSE(PaymentComponentDialog::isShowing());
  ASSERT_TRUE(StepUntil([&] { return netLoadingCloses == 1; }));
  EXPECT_EQ(netLoadingOpens, 1);
  EXPECT_EQ(AccessCount("/hpay/link"), links + 1);
  EXPECT_EQ(engine::Application::openedUrls().size(), opened);
  EXPECT_FALSE(log.Contains("PayMethodDialog--- 成功获取H5链接"));
}

TEST_F(ShopScreenTest, EntriesTakeTheLanguageAndKeepTheirCountsThroughASwitch) {
  Language2::LanguageMgr::curLanguageKey("zh");
  auto shop = OpenShop();
  const auto& goods = payments::WebPayManager::goodItems();
  ASSERT_GT(goods.size(), 1u);
  // The same entry object is kept across the switch, so the new text must reach entries already
  // built, not only those made on reopening.
  uitk::GObject* second = shop->itemList()->GetChildAt(1);
  EXPECT_EQ(TextAt(second, "btnBuy.title"), "购买");
  Picture("ShopDialog-zh");
  Language2::LanguageMgr::curLanguageKey("en");
  EXPECT_EQ(TextAt(second, "btnBuy.title"), "Buy");
  EXPECT_EQ(TextAt(second, "count"), ShopDialog::CountText(goods[1].rewardCount)) << "not the design's sample";
}

TEST_F(ShopScreenTest, TheWaitingTipsHoldTheScreenUntilTheyClose) {
  auto& hooks = payments::WebPayHooks::Of();
  hooks.showRequestingTips();
  EXPECT_TRUE(payments::WebPayRequesting::isShowing());
  // With the root untouchable, no tap reaches the screens beneath; if closing failed to restore
  // it, the whole stage would stay dead.
  EXPECT_FALSE(stage().root()->touchable());
  Animate(0.7f);
  hooks.hideRequestingTips();
  EXPECT_FALSE(payments::WebPayRequesting::isShowing());
  EXPECT_TRUE(stage().root()->touchable());
}

TEST(ShopCountText, UnlimitedAndThousands) {
  const std::vector<std::pair<int32_t, std::string>> cases{
      {-1, "+∞"}, {0, "+0"}, {999, "+999"}, {1000, "+1,000"}, {1234567, "+1,234,567"}};
  // -1 stands for unlimited. 999 is the last count without a separator and 1000 the first with
  // one; 1234567 splits into threes from the right, giving +1,234,567.
  for (const auto& [count, text] : cases) EXPECT_EQ(ShopDialog::CountText(count), text) << count;
}

}  // namespace
}  // namespace paytest
