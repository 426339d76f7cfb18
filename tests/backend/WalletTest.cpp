// Coins and the cloud save.
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// Coin changes and cloud saves are sent over HTTP for a fresh account, and the stored value is
// read back after good and refused requests alike. Adding coins takes a signed amount and answers
// with the new balance, while an upload replaces the whole save. A refused request must leave the
// earlier value in place, which is why both tests end with another read.
constexpr const char* kGetCoin = "/ss-apis/acct/v1.0/extra_user/get_coin";
constexpr const char* kAddCoin = "/ss-apis/acct/v1.0/extra_user/add_coin";
constexpr const char* kUpload = "/hpay/sys/sync/data/upload";
constexpr const char* kLoad = "/hpay/sys/sync/data/load";

using Wallet = BackendTest;

TEST_P(Wallet, CoinsAddUpAndNeverGoBelowZero) {
  auto [id, token] = backend->NewAccount();
  Reply start = Post(kGetCoin, {{"goldCoin", 0}, {"userId", id}}, token);
  ASSERT_EQ(start.code, 200);
  EXPECT_EQ(start.data["goldCoin"], 0);
  // The id is sent as text but comes back as a number.
  EXPECT_EQ(start.data["userId"], std::stoll(id));

  EXPECT_EQ(Post(kAddCoin, {{"goldCoin", 120}, {"userId", id}}, token).data["goldCoin"], 120);
  Reply spent = Post(kAddCoin, {{"goldCoin", -20}, {"userId", id}}, token);
  EXPECT_EQ(spent.data["goldCoin"], 100);
  // In the plain form the balance is also expected at the top level of the reply, beside the one
  // inside data.
  if (GetParam().form == Form::Plain) {
    EXPECT_EQ(spent.whole["goldCoin"], 100);
  }
  // The balance is 100, so this would leave -1. It is refused whole, not cut down to 0.
  EXPECT_EQ(Post(kAddCoin, {{"goldCoin", -101}, {"userId", id}}, token).code, ToInt(ResultCode::BadRequest));
  EXPECT_EQ(Post(kAddCoin, {{"goldCoin", "many"}, {"userId", id}}, token).code, ToInt(ResultCode::BadRequest));
  EXPECT_EQ(Post(kAddCoin, {{"userId", id}}, token).code, ToInt(ResultCode::BadRequest));
  EXPECT_EQ(Post(kGetCoin, {{"userId", id}}, token).data["goldCoin"], 100);
}

TEST_P(Wallet, CloudSaveLoadsWhatWasLastUploaded) {
  auto [id, token] = backend->NewAccount();
  Reply empty = Post(kLoad, {{"userId", id}, {"basic", {{"product_id", 21028}}}}, token);
  ASSERT_EQ(empty.code, 200);
  // With nothing saved the key is left out altogether, and the load still succeeds.
  EXPECT_FALSE(empty.data.contains("clientData"));

  for (int gem : {5, 42}) {
    Json record = {{"userId", id}, {"data", {{"wallet", {{"gem", gem}}}}}, {"basic", {{"product_id", 21028}}}};
    ASSERT_EQ(Post(kUpload, record, token).code, 200);
  }
  EXPECT_EQ(Post(kLoad, {{"userId", id}}, token).data["clientData"]["wallet"]["gem"], 42);

  EXPECT_EQ(Post(kUpload, {{"userId", id}, {"data", "not an object"}}, token).code, ToInt(ResultCode::BadRequest));
  // The blob alone is 70 * 1024 = 71680 characters, which is over the accepted size.
  Json huge = {{"userId", id}, {"data", {{"blob", std::string(70 * 1024, 'x')}}}};
  EXPECT_EQ(Post(kUpload, huge, token).code, ToInt(ResultCode::BadRequest));
  EXPECT_EQ(Post(kLoad, {{"userId", id}}, token).data["clientData"]["wallet"]["gem"], 42);
}

INSTANTIATE_TEST_SUITE_P(Backends, Wallet, ::testing::ValuesIn(EverySetup()), SetupName);

}  // namespace
}  // namespace backend::test
