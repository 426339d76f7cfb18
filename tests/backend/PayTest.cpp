// Pay configuration, pay links (orders), the reward list, claims and the history.
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// These tests drive the pay endpoints over HTTP against a running back end and check the stored
// order beside the replies. An order starts with a link request, becomes paid through the admin
// address, shows up in the reward list, and moves to the history once claimed. The helpers share
// the account made in SetUp, so each request carries that account's id and token unless a test
// builds its own. The order of calls matters: a claim before payment returns nothing, and a second
// claim returns nothing again.
class PayFlow : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // A return inside the base SetUp does not leave this one, so without this check NewAccount
    // would be called on a null backend.
    if (!backend) return;
    std::tie(id, token) = backend->NewAccount();
  }
  // A record the server accepts as it stands. Tests change the price or the count, or overwrite a
  // single field to spoil it.
  Json LinkRecord(const std::string& amount = "0.99", int count = 100) {
    return {{"platform", "approval"},
            {"product_id", 21028},
            {"amount", amount},
            {"order_type", "RECHARGE"},
            {"currency", "USD"},
            {"channel", "card"},
            {"account_info", {{"user_id", id}, {"role", "PRIVATE"}}},
            {"item_type", 1},
            {"item_count", count}};
  }
  std::string NewOrder(const std::string& amount = "0.99", int count = 100) {
    Reply link = Post("/hpay/link", LinkRecord(amount, count), token);
    EXPECT_EQ(link.code, 200) << link.message;
    return link.data.value("ks", "");
  }
  bool PayThroughAdmin(const std::string& order) {
    auto paid = backend->client->Post(("/admin/orders/pay?id=" + order).c_str());
    // False covers both no reply at all and any status but 200, which is how the refusal of a
    // second payment is seen.
    return paid && paid->status == 200;
  }
  // Collects the order ids in reply order. A missing list also gives an empty array, so a test
  // that must tell "nothing found" from "refused" checks the reply code as well.
  Json Ids(const Reply& reply, const char* list) {
    Json ids = Json::array();
    if (reply.data.is_object() && reply.data.contains(list))
      for (const auto& reward : reply.data[list]) ids.push_back(reward["orderId"]);
    return ids;
  }
  Reply RewardList() { return Post("/hpay/reward/list", {{"uuid", "dev"}, {"userId", std::stoll(id)}}, token); }
  Reply Claim(const Json& ids) {
    return Post("/hpay/reward/claim", {{"rewardOrderIds", ids}, {"userId", std::stoll(id)}}, token);
  }

  std::string id, token;
};

TEST_P(PayFlow, ConfigurationListsAChannelOnThisServer) {
  Reply config = Post("/hpay/config", {{"order_type", "RECHARGE"}, {"user_id", id}, {"product_id", 21028}}, token);
  ASSERT_EQ(config.code, 200);
  const Json& channel = config.data["attributions"][0]["channel_infos"][0];
  EXPECT_EQ(channel["channel_code"], "card");
  EXPECT_EQ(channel["initialize_key"]["host"], backend->server->baseUrl());
  EXPECT_EQ(channel["initialize_key"]["h5_host"], "127.0.0.1:" + std::to_string(backend->port));
  for (const char* key : {"pay_list", "original_pay_list", "h5_version", "interface_version"})
    EXPECT_TRUE(config.data[key].is_string()) << key;
}

TEST_P(PayFlow, APaidOrderIsListedClaimedOnceAndThenInTheHistory) {
  Reply link = Post("/hpay/link", LinkRecord("4.99", 500), token);
  ASSERT_EQ(link.code, 200);
  std::string order = link.data["ks"];
  EXPECT_EQ(link.data["link"], backend->server->baseUrl() + "/hpay/page/" + order);
  auto stored = backend->server->storage().FindOrder(order);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->status, OrderStatus::Pending);
  EXPECT_EQ(stored->accountId, std::stoll(id));
  EXPECT_EQ(stored->amount, "4.99");
  EXPECT_EQ(stored->channel, "card");

  // Pending orders are neither listed nor claimable.
  EXPECT_EQ(Ids(RewardList(), "rewards"), Json::array());
  EXPECT_EQ(Ids(Claim({order}), "claim_rewards"), Json::array());

  // Payment is what makes the order visible: the same list and claim calls that came back empty
  // above now return it.
  ASSERT_TRUE(PayThroughAdmin(order));
  EXPECT_FALSE(PayThroughAdmin(order)) << "paid once";
  Reply list = RewardList();
  // ASSERT, because the lines below index the first reward.
  ASSERT_EQ(Ids(list, "rewards"), Json::array({order}));
  EXPECT_EQ(list.data["rewards"][0]["itemType"], 1);
  EXPECT_EQ(list.data["rewards"][0]["itemCount"], 500);
  // The amount went in as the text "4.99" but is listed as a number, hence the float comparison.
  EXPECT_FLOAT_EQ(list.data["rewards"][0]["amount"].get<float>(), 4.99f);

  Reply claim = Claim({order, order});
  ASSERT_EQ(claim.code, 200);
  EXPECT_EQ(Ids(claim, "claim_rewards"), Json::array({order})) << "named twice, credited once";
  // The total counts the order once too: 4.99, not 9.98 for the two mentions.
  EXPECT_FLOAT_EQ(claim.data["rewardTotal"].get<float>(), 4.99f);
  EXPECT_EQ(Ids(Claim({order}), "claim_rewards"), Json::array());
  EXPECT_EQ(Ids(RewardList(), "rewards"), Json::array());

  for (const char* history : {"/hpay/reward/list_history", "/hpay/sys/hpay/web/reward/list_history"})
    EXPECT_EQ(Ids(Post(history, {{"uuid", "dev"}, {"userId", std::stoll(id)}}, token), "rewards"), Json::array({order}))
        << history;
  EXPECT_EQ(backend->server->storage().FindOrder(order)->status, OrderStatus::Claimed);
}

TEST_P(PayFlow, AnotherAccountCannotClaimTheOrder) {
  std::string order = NewOrder();
  ASSERT_TRUE(PayThroughAdmin(order));
  auto [thief, thiefToken] = backend->NewAccount();
  Reply stolen = Post("/hpay/reward/claim", {{"rewardOrderIds", {order}}, {"userId", std::stoll(thief)}}, thiefToken);
  // Naming a foreign order is not an error: the request succeeds and the order is just left out of
  // the claimed list.
  ASSERT_EQ(stolen.code, 200);
  EXPECT_EQ(Ids(stolen, "claim_rewards"), Json::array());
  // The owner can still claim, so the foreign attempt did not use the order up.
  EXPECT_EQ(Ids(Claim({order}), "claim_rewards"), Json::array({order}));
}

TEST_P(PayFlow, LinksWithABadPriceChannelOrItemAreRefused) {
  // Each pair replaces one field. The prices cover text that is no number, zero, a negative, three
  // decimals, and a JSON number where text is expected.
  const std::pair<const char*, Json> bad[] = {
      {"amount", "free"},  {"amount", "0"},        {"amount", "-1"},
      {"amount", "1.999"}, {"amount", 0.99},       {"channel", "bank-of-nowhere"},
      {"item_count", 0},   {"item_type", nullptr},
  };
  for (const auto& [key, value] : bad) {
    // A fresh record each round keeps the other fields good, so the refusal can only come from the
    // field under test.
    Json record = LinkRecord();
    record[key] = value;
    EXPECT_EQ(Post("/hpay/link", record, token).code, ToInt(ResultCode::BadRequest)) << key << "=" << value.dump();
  }
  // An empty id list and ids that are not text are bad requests, unlike a well-formed id that
  // cannot be claimed.
  EXPECT_EQ(Claim(Json::array()).code, ToInt(ResultCode::BadRequest));
  EXPECT_EQ(Claim({1, 2}).code, ToInt(ResultCode::BadRequest));
}

INSTANTIATE_TEST_SUITE_P(Backends, PayFlow, ::testing::ValuesIn(EverySetup()), SetupName);

}  // namespace
}  // namespace backend::test
