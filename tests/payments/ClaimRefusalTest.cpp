// Claims the back end refuses: another account's order, a replayed claim and a forged order id.
// Each is answered distinguishably and credits nothing, even to a client whose own record names
// the order.
#include <gtest/gtest.h>

#include "WebPayFixture.h"

namespace paytest {
namespace {

class ClaimRefusal : public WebPayFixture {
 protected:
  account::LoginNetResponseData<account::PayNetGetClaim> Claim(const std::vector<std::string>& ids,
                                                               const std::string& claimer = "") {
    account::PayNetPostClaim record;
    record.rewardOrderIds = ids;
    record.claimer = claimer;
    record.userId = static_cast<int32_t>(accountId());
    return Plain<account::PayNetGetClaim>(account::LoginNetType::Claim, record);
  }
  static std::vector<std::string> Ids(const std::vector<account::PayNetReward>& rewards) {
    std::vector<std::string> ids;
    for (const auto& r : rewards) ids.push_back(r.orderId);
    return ids;
  }
  // The client believes it has a claim under way for `order` (as after a lost reply).
  void MarkClaiming(const std::string& order) {
    payments::RechargeLedger ledger(manager().loginId());
    ledger.BeginClaim({order});
    ledger.Store();
    Master::PlayerPrefsMgr::Save();
  }
};

TEST_F(ClaimRefusal, AnotherAccountsReplayedAndForgedOrdersAreRefusedAndCreditNothing) {
  SignIn("owner@b.c");
  Settle();
  const std::string mine = NewPaidOrder(30);
  StepSeconds(5.05f);
  ASSERT_EQ(wallet().GetGems(), 30);
  const std::string owners = NewPaidOrder(500);  // paid, not yet claimed by its owner
  pay().StopCheckWebRecharge();

  SignIn("thief@b.c");
  Settle();
  const int32_t before = wallet().GetGems();
  const std::string forged = "BK000000000000000000000000";
  auto reply = Claim({owners, mine, forged});
  ASSERT_EQ(reply.code, 200);
  ASSERT_TRUE(reply.dataObject && reply.dataObject->claim_rewards);
  EXPECT_TRUE(reply.dataObject->claim_rewards->empty());
  EXPECT_TRUE(reply.dataObject->claimed_before.empty()) << "another account's claimed order is not shown";
  EXPECT_EQ(reply.dataObject->refused_ids, (std::vector<std::string>{owners, mine, forged}));

  // Even a client whose record names them gets nothing, and forgets them.
  for (const auto& id : {owners, mine, forged}) MarkClaiming(id);
  pay().RequestRewardList();
  Settle();
  EXPECT_EQ(wallet().GetGems(), before);
  EXPECT_TRUE(Claiming().empty());
  EXPECT_EQ(server->storage().FindOrder(owners)->status, backend::OrderStatus::Paid) << "still the owner's";

  // The owner: a replay of the credited order is reported as claimed before and credits nothing;
  // the paid one is credited once.
  SignIn("owner@b.c");
  Settle();
  // A replay from this installation is reported as claimed before; from any other, refused.
  auto replay = Claim({mine}, payments::WebPayManager::ClaimerId());
  ASSERT_TRUE(replay.dataObject && replay.dataObject->claim_rewards);
  EXPECT_TRUE(replay.dataObject->claim_rewards->empty());
  EXPECT_EQ(Ids(replay.dataObject->claimed_before), std::vector<std::string>{mine});
  EXPECT_TRUE(replay.dataObject->refused_ids.empty());
  for (const char* other : {"", "another-installation"}) {
    auto elsewhere = Claim({mine}, other);
    ASSERT_TRUE(elsewhere.dataObject);
    EXPECT_TRUE(elsewhere.dataObject->claimed_before.empty()) << other;
    EXPECT_EQ(elsewhere.dataObject->refused_ids, std::vector<std::string>{mine}) << other;
  }
  EXPECT_EQ(Claim({mine}, "not an id!").code, 400);
  StepSeconds(5.05f);
  EXPECT_EQ(wallet().GetGems(), 530) << "the owner's paid order, once";
  MarkClaiming(mine);
  StepSeconds(5.05f);
  EXPECT_EQ(wallet().GetGems(), 530) << "a replay through the client's own record credits nothing";
}

}  // namespace
}  // namespace paytest
