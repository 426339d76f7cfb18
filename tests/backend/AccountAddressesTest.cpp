// Registration, log-in, visitor log-in, token refresh, log-out and deletion over real HTTP.
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// Follows accounts through their whole life by posting JSON to the server and reading the result
// code and data of each reply. Registration and log-in hand out ids and tokens, and get_coin
// serves as the probe that tells whether a token is still accepted. Time is the backend's own now,
// in milliseconds, which the expiry tests push forward by hand. Every test runs once for each
// setup that EverySetup returns, so what is checked here must hold for all of them.
constexpr const char* kRegister = "/hpay/sys/register";
constexpr const char* kLogin = "/hpay/sys/login";
constexpr const char* kVisitor = "/hpay/sys/vistorLogin";
constexpr const char* kRefresh = "/hpay/sys/token/refresh";
constexpr const char* kLogout = "/hpay/sys/logout";
constexpr const char* kDelete = "/hpay/sys/del";
constexpr const char* kGetCoin = "/ss-apis/acct/v1.0/extra_user/get_coin";

using AccountAddresses = BackendTest;

TEST_P(AccountAddresses, RegisteredAccountLogsInByEmailOrPhoneWithItsPasswordOnly) {
  std::string email = Unique("Mixed.Case") + "@Example.com";
  std::string phone = "+86" + Unique("1");
  ASSERT_EQ(Post(kRegister, {{"email", email}, {"phone", phone}, {"password", "right-pass"}}).code, 200);

  // The empty phone counts as not given, so the e-mail decides.
  Reply byEmail = Post(kLogin, {{"email", email}, {"password", "right-pass"}, {"phone", ""}});
  ASSERT_EQ(byEmail.code, 200) << byEmail.message;
  std::string id = byEmail.data["id"];
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(byEmail.data["liveUserId"], id);
  EXPECT_EQ(byEmail.data["token"].get<std::string>().size(), 64u);
  // Expiry is sent in whole seconds while the clock runs in milliseconds; a token lasts one hour.
  EXPECT_EQ(byEmail.data["expireTime"], (kStartMs + 60 * 60 * 1000) / 1000);

  // E-mails match whatever their case or surrounding blanks.
  Reply lowerCase = Post(kLogin, {{"email", " " + email + " "}, {"password", "right-pass"}});
  EXPECT_EQ(lowerCase.data.value("id", ""), id);
  Reply byPhone = Post(kLogin, {{"email", ""}, {"phone", phone}, {"password", "right-pass"}});
  EXPECT_EQ(byPhone.data.value("id", ""), id);

  // A wrong password, an unknown e-mail and an empty password all get the same code, so the code
  // does not reveal whether an account exists.
  for (const Json& wrong : {Json{{"email", email}, {"password", "wrong-pass"}},
                            Json{{"email", "nobody-" + email}, {"password", "right-pass"}},
                            Json{{"email", ""}, {"phone", phone}, {"password", ""}}}) {
    Reply refused = Post(kLogin, wrong);
    EXPECT_EQ(refused.code, ToInt(ResultCode::WrongCredentials)) << wrong.dump();
    EXPECT_FALSE(refused.message.empty());
    EXPECT_TRUE(refused.data.is_null());
  }
}

TEST_P(AccountAddresses, RegistrationRefusesTakenAddressesAndBadInput) {
  std::string email = Unique("taken") + "@example.com";
  ASSERT_EQ(Post(kRegister, {{"email", email}, {"password", "secret-1"}}).code, 200);
  EXPECT_EQ(Post(kRegister, {{"email", email}, {"password", "other-pass"}}).code, ToInt(ResultCode::AccountExists));
  // Replaces the five letters of the prefix with capitals, so the address differs from the taken
  // one only in case.
  EXPECT_EQ(Post(kRegister, {{"email", "TAKEN" + email.substr(5)}, {"password", "secret-1"}}).code,
            ToInt(ResultCode::AccountExists));
  // The first password still holds.
  EXPECT_EQ(Post(kLogin, {{"email", email}, {"password", "secret-1"}}).code, 200);

  // In order: no address at all, an e-mail without an at sign, a password of 5 characters, one of
  // 129, and an e-mail that is not a string.
  const Json bad[] = {
      {{"email", ""}, {"phone", ""}, {"password", "secret-1"}},
      {{"email", "no-at-sign.example.com"}, {"password", "secret-1"}},
      {{"email", Unique("short") + "@example.com"}, {"password", "12345"}},
      {{"email", Unique("long") + "@example.com"}, {"password", std::string(129, 'x')}},
      {{"email", 42}, {"password", "secret-1"}},
  };
  for (const Json& record : bad) {
    Reply reply = Post(kRegister, record);
    EXPECT_EQ(reply.code, ToInt(ResultCode::BadRequest)) << record.dump();
    EXPECT_FALSE(reply.message.empty());
  }
}

TEST_P(AccountAddresses, VisitorKeepsOneAccountPerDeviceAndIsForcedToLogInOnceRegistered) {
  std::string uuid = Unique("device-");
  Reply first = Post(kVisitor, {{"uuid", uuid}, {"userId", ""}, {"timeZone", "+8"}});
  ASSERT_EQ(first.code, 200) << first.message;
  std::string id = first.data["id"];
  EXPECT_FALSE(first.data["token"].get<std::string>().empty());

  // The device's uuid finds the account, with the remembered id or without it.
  EXPECT_EQ(Post(kVisitor, {{"uuid", uuid}, {"userId", id}, {"timeZone", "0"}}).data.value("id", ""), id);
  EXPECT_EQ(Post(kVisitor, {{"uuid", uuid}, {"userId", ""}}).data.value("id", ""), id);
  // A remembered id is not enough on another device: that device gets its own visitor.
  Reply other = Post(kVisitor, {{"uuid", Unique("device-")}, {"userId", id}});
  ASSERT_EQ(other.code, 200);
  EXPECT_NE(other.data.value("id", ""), id);
  EXPECT_EQ(Post(kVisitor, {{"uuid", ""}}).code, ToInt(ResultCode::BadRequest));

  // Registering while logged in as the visitor gives that account credentials ...
  std::string email = Unique("upgraded") + "@example.com";
  // The visitor's id and token make this an upgrade of the existing account; the log-in below
  // returns the same id, so what the visitor had stays with it.
  ASSERT_EQ(Post(kRegister, {{"email", email}, {"password", "secret-1"}, {"user_id", id}}, first.data["token"]).code,
            200);
  EXPECT_EQ(Post(kLogin, {{"email", email}, {"password", "secret-1"}}).data.value("id", ""), id);
  // ... after which the device must log in with them.
  EXPECT_EQ(Post(kVisitor, {{"uuid", uuid}, {"userId", id}}).code, ToInt(ResultCode::ForceLogin));
}

TEST_P(AccountAddresses, RefreshReplacesTheTokenAndLogoutRevokesIt) {
  auto [id, token] = backend->NewAccount();
  Reply refreshed = Post(kRefresh, {{"user_id", id}}, token);
  ASSERT_EQ(refreshed.code, 200) << refreshed.message;
  std::string fresh = refreshed.data["token"];
  EXPECT_NE(fresh, token);
  EXPECT_EQ(refreshed.data["expireTime"], (kStartMs + 60 * 60 * 1000) / 1000);
  // The refresh revokes the old token at once, although its hour is not over. A revoked token is
  // reported as missing, not as expired.
  EXPECT_EQ(Post(kGetCoin, {{"userId", id}}, token).code, ToInt(ResultCode::TokenMissing));
  EXPECT_EQ(Post(kGetCoin, {{"userId", id}}, fresh).code, 200);

  ASSERT_EQ(Post(kLogout, {{"user_id", id}}, fresh).code, 200);
  EXPECT_EQ(Post(kGetCoin, {{"userId", id}}, fresh).code, ToInt(ResultCode::TokenMissing));
  // A token that was logged out cannot be traded for a new one either.
  EXPECT_EQ(Post(kRefresh, {{"user_id", id}}, fresh).code, ToInt(ResultCode::TokenMissing));
}

TEST_P(AccountAddresses, TokensExpireAndAnExpiredOneCannotBeRefreshed) {
  auto [id, token] = backend->NewAccount();
  // One millisecond before the end of the hour the token still works and can still be refreshed.
  backend->now += 60 * 60 * 1000 - 1;
  EXPECT_EQ(Post(kGetCoin, {{"userId", id}}, token).code, 200);
  Reply refreshed = Post(kRefresh, {{"user_id", id}}, token);
  ASSERT_EQ(refreshed.code, 200);

  // The refreshed token was issued at that moment, so its own hour ends exactly now. The end
  // itself is already too late.
  backend->now += 60 * 60 * 1000;
  std::string late = refreshed.data["token"];
  EXPECT_EQ(Post(kGetCoin, {{"userId", id}}, late).code, ToInt(ResultCode::TokenExpired)) << "expired at its expiry";
  auto [id2, token2] = backend->NewAccount();
  backend->now += 60 * 60 * 1000;
  EXPECT_EQ(Post(kRefresh, {{"user_id", id2}}, token2).code, ToInt(ResultCode::TokenExpired));
}

TEST_P(AccountAddresses, DeletionRevokesEveryTokenAndFreesTheAddress) {
  std::string password = "secret-1";
  auto [id, token] = backend->NewAccount(password);
  std::string email = backend->lastEmail;
  // A second log-in adds a token and leaves the first one valid, so the deletion below has two to
  // revoke.
  Reply second = Post(kLogin, {{"email", email}, {"password", password}});
  ASSERT_EQ(second.code, 200);

  ASSERT_EQ(Post(kDelete, {{"user_id", id}}, token).code, 200);
  for (const std::string& any : {token, second.data["token"].get<std::string>()})
    EXPECT_EQ(Post(kGetCoin, {{"userId", id}}, any).code, ToInt(ResultCode::TokenMissing));
  // This has to come before the address is registered again, since the same password would then
  // log in to the new account.
  EXPECT_EQ(Post(kLogin, {{"email", email}, {"password", password}}).code, ToInt(ResultCode::WrongCredentials));
  EXPECT_EQ(Post(kRegister, {{"email", email}, {"password", password}}).code, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountAddresses, ::testing::ValuesIn(EverySetup()), SetupName);

}  // namespace
}  // namespace backend::test
