// One account cannot read or change another's data: every account-bound address checks that
// the X-Token was issued to the id the record names, plain and enveloped alike.
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// A table pairs each account-bound address with a function that builds a valid record for a given
// account id. The main test sends each record, naming one account, with another account's token,
// with no token and with an unknown one, and expects a refusal each time. It then reads the first
// account's data with its own token to show that nothing took effect. The second test covers
// records whose account id is contradictory, absent or malformed.
struct BoundAddress {
  const char* path;
  // The record for account `id`.
  Json (*record)(const std::string& id);
};

// Only addresses listed here are covered, so a new account-bound address needs a row. The records
// differ in how they name the account: user_id or userId, as text or as a number, and for the link
// nested in account_info.
const BoundAddress kBound[] = {
    {"/hpay/sys/logout",
     [](const std::string& id) {
       return Json{{"user_id", id}};
     }},
    {"/hpay/sys/token/refresh",
     [](const std::string& id) {
       return Json{{"user_id", id}};
     }},
    {"/hpay/sys/del",
     [](const std::string& id) {
       return Json{{"user_id", id}};
     }},
    {"/ss-apis/acct/v1.0/extra_user/get_coin",
     [](const std::string& id) {
       return Json{{"userId", id}};
     }},
    {"/ss-apis/acct/v1.0/extra_user/add_coin",
     [](const std::string& id) {
       // A visible amount: had the call gone through, the balance read at the end of the test
       // would be 500 and not 0.
       return Json{{"goldCoin", 500}, {"userId", id}};
     }},
    {"/hpay/config",
     [](const std::string& id) {
       return Json{{"order_type", "RECHARGE"}, {"user_id", id}};
     }},
    {"/hpay/link",
     [](const std::string& id) {
       return Json{{"amount", "0.99"},
                   {"channel", "card"},
                   {"item_type", 1},
                   {"item_count", 100},
                   {"account_info", {{"user_id", id}}}};
     }},
    {"/hpay/reward/list",
     [](const std::string& id) {
       return Json{{"uuid", "x"}, {"userId", std::stoll(id)}};
     }},
    {"/hpay/reward/claim",
     [](const std::string& id) {
       // The order need not exist, since the test expects the token refusal whatever the ids are.
       return Json{{"rewardOrderIds", {"BK00"}}, {"userId", std::stoll(id)}};
     }},
    {"/hpay/reward/list_history",
     [](const std::string& id) {
       return Json{{"userId", std::stoll(id)}};
     }},
    {"/hpay/sys/hpay/web/reward/list_history",
     [](const std::string& id) {
       return Json{{"userId", std::stoll(id)}};
     }},
    {"/hpay/sys/sync/data/upload",
     [](const std::string& id) {
       // Differs from the 7 saved at the start of the test, so an accepted upload would show in
       // the final load.
       return Json{{"userId", id}, {"data", {{"wallet", {{"gem", 1}}}}}};
     }},
    {"/hpay/sys/sync/data/load",
     [](const std::string& id) {
       return Json{{"userId", id}};
     }},
};

using TokenGuard = BackendTest;

TEST_P(TokenGuard, EveryBoundAddressRefusesAnotherAccountsTokenAndAMissingOne) {
  auto [victim, victimToken] = backend->NewAccount();
  auto [attacker, attackerToken] = backend->NewAccount();
  // Saved before the loop so that a later load has something to compare. ASSERT, because the final
  // check means nothing without it.
  ASSERT_EQ(
      Post("/hpay/sys/sync/data/upload", {{"userId", victim}, {"data", {{"wallet", {{"gem", 7}}}}}}, victimToken).code,
      200);

  for (const auto& address : kBound) {
    Reply foreign = Post(address.path, address.record(victim), attackerToken);
    // A token that exists but belongs to someone else has its own code, distinct from the one for
    // an absent or unknown token.
    EXPECT_EQ(foreign.code, ToInt(ResultCode::TokenNotOfAccount)) << address.path;
    EXPECT_TRUE(foreign.data.is_null()) << address.path;
    EXPECT_EQ(Post(address.path, address.record(victim), "").code, ToInt(ResultCode::TokenMissing)) << address.path;
    // Sixty-four characters that were not issued as a token get the same answer as no token at
    // all.
    EXPECT_EQ(Post(address.path, address.record(victim), std::string(64, 'a')).code, ToInt(ResultCode::TokenMissing))
        << address.path;
  }

  // Nothing of the victim's changed, and its token still works.
  Reply load = Post("/hpay/sys/sync/data/load", {{"userId", victim}}, victimToken);
  // This load also shows that the refused logout, refresh and delete calls left the account and
  // its token alone.
  ASSERT_EQ(load.code, 200);
  EXPECT_EQ(load.data["clientData"]["wallet"]["gem"], 7);
  EXPECT_EQ(Post("/ss-apis/acct/v1.0/extra_user/get_coin", {{"userId", victim}}, victimToken).data["goldCoin"], 0);
}

TEST_P(TokenGuard, ARecordNamingTwoAccountsOrNoneIsRefused) {
  auto [id, token] = backend->NewAccount();
  auto [other, otherToken] = backend->NewAccount();
  // One of the two ids does match the token, but a record that contradicts itself is refused
  // before either id is preferred.
  EXPECT_EQ(Post("/hpay/sys/sync/data/load", {{"userId", id}, {"user_id", other}}, token).code,
            ToInt(ResultCode::BadRequest));
  EXPECT_EQ(Post("/hpay/sys/sync/data/load", {{"basic", {{"product_id", 21028}}}}, token).code,
            ToInt(ResultCode::BadRequest));
  // The leading digits must not be taken as an id; the whole text has to be a number.
  EXPECT_EQ(Post("/hpay/sys/sync/data/load", {{"userId", "12x"}}, token).code, ToInt(ResultCode::BadRequest));
  // Both ids naming the token's own account is fine.
  EXPECT_EQ(Post("/hpay/sys/sync/data/load", {{"userId", id}, {"user_id", id}}, token).code, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, TokenGuard, ::testing::ValuesIn(EverySetup()), SetupName);

}  // namespace
}  // namespace backend::test
