// The recharge check: polls after a log-in, claims paid web orders and credits each once, also
// when polls overlap, a claim reply is lost, or the game dies before the credit was saved.
#include <gtest/gtest.h>

#include "WebPayFixture.h"

namespace paytest {
namespace {

class RechargeCheck : public WebPayFixture {};

TEST_F(RechargeCheck, ThreePaidOrdersAreClaimedTogetherAndCreditedOnceEachAlsoAfterARestart) {
  SignIn("a@b.c");
  Settle();
  ASSERT_EQ(wallet().GetGems(), 0);
  const std::vector<std::string> orders{NewPaidOrder(100), NewPaidOrder(20), NewPaidOrder(3)};

  StepSeconds(5.05f);
  EXPECT_EQ(wallet().GetGems(), 123);
  EXPECT_EQ(AccessCount("/hpay/reward/claim"), 1u) << "one claim for the three orders";
  ASSERT_EQ(rewardViews.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rewardViews[i].orderId, orders[i]) << "list order";
    EXPECT_EQ(rewardViews[i].iconUrl, "ui://UserLogin/内购商品_g_1");
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("_gems"), 123);
  EXPECT_TRUE(Claiming().empty());

  StepSeconds(10.05f);
  EXPECT_EQ(wallet().GetGems(), 123) << "later polls find nothing more";
  EXPECT_EQ(AccessCount("/hpay/reward/claim"), 1u);

  // The cloud copy followed the credit; a restarted game adopts it and credits nothing again.
  Restart();
  SignIn("a@b.c");
  std::optional<int32_t> cloud;
  pay().GetGemNum([&](const payments::LoadGameData& d) { cloud = d.clientData->wallet.gem; });
  ASSERT_TRUE(AwaitRealTime([&] { return cloud.has_value(); }));
  EXPECT_EQ(*cloud, 123);
  EXPECT_EQ(wallet().GetGems(), 123) << "the stored count after the restart";
  StepSeconds(10.05f);
  EXPECT_EQ(wallet().GetGems(), 123);
  EXPECT_TRUE(rewardViews.empty());
}

TEST_F(RechargeCheck, StartingTwiceSendsTwoListsButSetsOneTimer) {
  SignIn("a@b.c");
  Settle();
  const size_t lists = AccessCount("/hpay/reward/list");
  pay().StartCheckWebRecharge(true);
  Settle();
  EXPECT_EQ(AccessCount("/hpay/reward/list"), lists + 1);
  StepSeconds(5.05f);
  EXPECT_EQ(AccessCount("/hpay/reward/list"), lists + 2) << "one timer, one poll per 5 seconds";
  pay().StopCheckWebRecharge();
  StepSeconds(10.05f);
  EXPECT_EQ(AccessCount("/hpay/reward/list"), lists + 2);
}

TEST_F(RechargeCheck, OverlappingPollsCreditAnOrderOnce) {
  SignIn("a@b.c");
  Settle();
  NewPaidOrder(50);
  // Three polls in flight at once: each list names the order, each sends a claim for it.
  pay().RequestRewardList();
  pay().RequestRewardList();
  pay().RequestRewardList();
  Settle();
  EXPECT_EQ(wallet().GetGems(), 50);
  EXPECT_EQ(rewardViews.size(), 1u);
  EXPECT_GE(AccessCount("/hpay/reward/claim"), 2u) << "the polls did overlap";
  StepSeconds(5.05f);
  EXPECT_EQ(wallet().GetGems(), 50);
}

TEST_F(RechargeCheck, AClaimWhoseReplyWasLostIsSentAgainAndCreditedOnce) {
  SignIn("a@b.c");
  Settle();
  const std::string order = NewPaidOrder(70);
  LoseClaimReply(order);

  StepSeconds(5.05f);
  EXPECT_EQ(wallet().GetGems(), 70) << "the next poll sends the unfinished claim again";
  EXPECT_TRUE(Claiming().empty());
  StepSeconds(10.05f);
  EXPECT_EQ(wallet().GetGems(), 70);
}

TEST_F(RechargeCheck, AnOrderAnotherInstallationOfTheAccountClaimedIsNotCreditedHereToo) {
  SignIn("a@b.c");
  Settle();
  const std::string order = NewPaidOrder(60);
  // Both installations listed the order; the other one's claim won and credited it there.
  payments::RechargeLedger ledger(manager().loginId());
  ledger.BeginClaim({order});
  ledger.Store();
  ASSERT_EQ(server->storage().ClaimOrders(accountId(), {order}, RealNow(), "other-installation").size(), 1u);

  StepSeconds(5.05f);
  EXPECT_EQ(wallet().GetGems(), 0);
  EXPECT_TRUE(Claiming().empty()) << "refused, so forgotten";
}

TEST_F(RechargeCheck, AGameKilledBetweenTheClaimAndTheSaveCreditsTheOrderOnceAfterTheRestart) {
  SignIn("a@b.c");
  Settle();
  const std::string order = NewPaidOrder(40);
  LoseClaimReply(order);
  ASSERT_EQ(wallet().GetGems(), 0);

  Restart();
  SignIn("a@b.c");
  Settle();
  EXPECT_EQ(wallet().GetGems(), 40);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("_gems"), 40);
  Restart();
  SignIn("a@b.c");
  StepSeconds(10.05f);
  EXPECT_EQ(wallet().GetGems(), 40) << "credited once across both restarts";
  EXPECT_TRUE(rewardViews.empty());
}

}  // namespace
}  // namespace paytest
