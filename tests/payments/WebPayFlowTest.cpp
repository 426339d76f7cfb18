// A web payment from the shop item to the wallet: buy check, configuration, channel dialog,
// payment page in the browser, the page's pay button, the recharge check, the mail history.
#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>

#include "WebPayFixture.h"
#include "platform/engine/Application.h"

namespace paytest {
namespace {

// Plays the game's side of the payment hooks: a flag answers the buy check, a counter stands for
// the loading panel, and the data handed to the payment dialog is kept. Tests drive the payment
// code and then read these three fields.
class WebPayFlow : public WebPayFixture {
 protected:
  WebPayFlow() {
    auto& hooks = payments::WebPayHooks::Of();
    // The lambda reads buyAllowed when it is called, so a test can change the answer between two
    // requests.
    hooks.checkValidBuy = [this] { return buyAllowed; };
    // Opening adds one and closing takes one away, so 0 means the two calls are balanced.
    hooks.openNetLoading = [this] { ++loadingOpen; };
    hooks.closeNetLoading = [this] { --loadingOpen; };
    hooks.openPaymentDialog = [this](const payments::PaymentComponentData& d) { dialog = d; };
  }
  // What the player does on the page: press pay (the page's own form, with its token).
  void PressPayOnPage(const std::string& address) {
    // A failed ASSERT in here returns from this helper alone; the calling test still runs on.
    httplib::Client browser(server->baseUrl());
    const std::string path = address.substr(server->baseUrl().size());
    auto page = browser.Get(path.c_str());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->status, 200);
    std::smatch m;
    // m points into page->body, so page has to stay alive until m[1] has been read for the form.
    ASSERT_TRUE(std::regex_search(page->body, m, std::regex(R"re(name="page_token" value="([0-9a-f]+)")re")));
    // "/hpay/page/" is 11 characters long, so subtracting 11 from the position of '?' gives the
    // length of the order id: in "/hpay/page/BK1f?uniwebview=1" the '?' is at 15 and the 4
    // characters "BK1f" are cut out.
    const std::string order = path.substr(std::string("/hpay/page/").size(), path.find('?') - 11);
    auto paid = browser.Post("/hpay/page/pay", httplib::Params{{"order_id", order}, {"page_token", m[1].str()}});
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
  }

  bool buyAllowed = true;
  int loadingOpen = 0;
  std::optional<payments::PaymentComponentData> dialog;
};

TEST_F(WebPayFlow, AShopItemPaidOnItsPageReachesTheWalletAndTheHistory) {
  SignIn("a@b.c");
  Settle();
  pay().RequestPay(3, nullptr);  // the shop table's "Gem Chest": 4.99, 550 gems
  EXPECT_EQ(loadingOpen, 1);
  ASSERT_TRUE(AwaitRealTime([&] { return dialog.has_value(); }));
  EXPECT_EQ(loadingOpen, 0);
  EXPECT_TRUE(log.Contains("PayMethodDialog--- 成功获取支付配置"));
  EXPECT_EQ(dialog->priceTxt, "4.99");
  EXPECT_EQ(dialog->goodsIcon, "ui://UserLogin/shop_gem_2");
  EXPECT_EQ(dialog->goods, 550);
  EXPECT_EQ(dialog->itemType, 1);
  ASSERT_FALSE(dialog->payList.attributions.empty());
  const std::string channel = dialog->payList.attributions[0].channel_infos.at(0).channel_code;

  // Counted before GetLink, so the wait below ends on a newly opened address and not on an earlier
  // one.
  const size_t opened = engine::Application::openedUrls().size();
  pay().GetLink(*dialog, channel);
  ASSERT_TRUE(AwaitRealTime([&] { return engine::Application::openedUrls().size() > opened; }));
  EXPECT_EQ(loadingOpen, 0);
  EXPECT_TRUE(log.Contains("PayMethodDialog--- 成功获取H5链接"));
  const std::string address = engine::Application::openedUrls().back();
  ASSERT_TRUE(std::regex_match(address, std::regex(server->baseUrl() + R"(/hpay/page/BK[0-9a-f]+\?uniwebview=1)")))
      << address;

  PressPayOnPage(address);
  // The recharge check hangs on a timer, so time has to be stepped after the payment before the
  // gems can show up in the wallet.
  StepSeconds(5.05f);
  EXPECT_EQ(wallet().GetGems(), 550);
  ASSERT_EQ(rewardViews.size(), 1u);
  EXPECT_EQ(rewardViews[0].itemCount, 550);

  std::optional<std::vector<account::PayNetReward>> history;
  pay().GetMailHistory([&](const std::vector<account::PayNetReward>& r) { history = r; });
  ASSERT_TRUE(AwaitRealTime([&] { return history.has_value(); }));
  ASSERT_EQ(history->size(), 1u);
  EXPECT_EQ((*history)[0].orderId, rewardViews[0].orderId);
  EXPECT_EQ((*history)[0].customize, "diamonds");
  EXPECT_FLOAT_EQ((*history)[0].amount, 4.99f);
}

TEST_F(WebPayFlow, ARefusedBuyCheckOrAnUnknownItemSendsNothing) {
  SignIn("a@b.c");
  Settle();
  buyAllowed = false;
  pay().RequestPay(3, nullptr);
  // Allowed again, so that the unknown item id is the one thing left to stop the second request.
  buyAllowed = true;
  pay().RequestPay(12345, nullptr);
  // Gives a wrongly sent request frames in which to arrive before the access count is read.
  StepFrames(50, 0.0f);
  EXPECT_EQ(loadingOpen, 0);
  EXPECT_FALSE(dialog.has_value());
  EXPECT_EQ(AccessCount("/hpay/config"), 0u);
}

TEST_F(WebPayFlow, LoggingOutStopsTheRechargeCheck) {
  SignIn("a@b.c");
  Settle();
  // Without this check, the missing timer after logout would prove nothing.
  EXPECT_TRUE(Master::SPlayer::timer().HasTimer(payments::WebPayManager::kTimerName));
  bool done = false;
  ASSERT_TRUE(manager().SendLogout([&](const auto&) { done = true; }));
  EXPECT_TRUE(done);
  EXPECT_FALSE(Master::SPlayer::timer().HasTimer(payments::WebPayManager::kTimerName));
  // Taken after the logout, so list requests made while signed in do not count.
  const size_t lists = AccessCount("/hpay/reward/list");
  StepSeconds(10.05f);
  EXPECT_EQ(AccessCount("/hpay/reward/list"), lists);
  pay().StartCheckWebRecharge(true);
  EXPECT_FALSE(Master::SPlayer::timer().HasTimer(payments::WebPayManager::kTimerName)) << "not logged in";
}

}  // namespace
}  // namespace paytest
