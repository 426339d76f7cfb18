// Security codes: delivered to the outbox, used once, within their lifetime and a few tries.
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// Asks for a security code, reads it from the server's in-process outbox and spends it on a reset,
// then logs in to see which password holds. SendCode must run before Reset, since it fills the
// email that Reset sends. Each call makes another account and points the fixture at it, so earlier
// codes and tries belong to other addresses. Time moves only when a test adds to the back end's
// clock.
constexpr const char* kFind = "/hpay/sys/password/find";
constexpr const char* kReset = "/hpay/sys/password/reset";
constexpr const char* kLogin = "/hpay/sys/login";

class PasswordReset : public BackendTest {
 protected:
  // An account with a code sent; gives the code from the outbox.
  std::string SendCode() {
    auto account = backend->NewAccount("old-pass");
    id = account.first;
    token = account.second;
    email = backend->lastEmail;
    EXPECT_EQ(Post(kFind, {{"email", email}}).code, 200);
    auto mail = backend->server->Outbox(email);
    EXPECT_EQ(mail.size(), 1u);
    return mail.empty() ? std::string() : mail.back().code;
  }
  Reply Reset(const std::string& code, const std::string& password = "new-pass") {
    return Post(kReset, {{"captcha", code}, {"email", email}, {"newPassword", password}});
  }

  std::string id, token, email;
};

TEST_P(PasswordReset, TheMailedCodeSetsANewPasswordOnceAndEndsEverySession) {
  std::string code = SendCode();
  ASSERT_EQ(code.size(), 6u);
  // The admin read on loopback shows the same mail.
  auto admin = backend->client->Get(("/admin/outbox?email=" + httplib::detail::encode_query_param(email)).c_str());
  ASSERT_TRUE(admin);
  EXPECT_EQ(Json::parse(admin->body).at(0)["code"], code);
  // The log says a code went out, but not the code or the address.
  bool logged = false;
  for (const auto& line : backend->LogLines()) {
    EXPECT_EQ(line.find(code), std::string::npos);
    EXPECT_EQ(line.find(email), std::string::npos);
    // One line that names the outbox is enough, while the two checks above hold for every line.
    logged |= line.find("outbox") != std::string::npos;
  }
  EXPECT_TRUE(logged);

  ASSERT_EQ(Reset(code).code, 200);
  EXPECT_EQ(Post(kLogin, {{"email", email}, {"password", "old-pass"}}).code, ToInt(ResultCode::WrongCredentials));
  EXPECT_EQ(Post(kLogin, {{"email", email}, {"password", "new-pass"}}).code, 200);
  // The token comes from the log-in in NewAccount, before the reset, so its refusal shows that the
  // old session ended.
  EXPECT_EQ(Post("/hpay/sys/sync/data/load", {{"userId", id}}, token).code, ToInt(ResultCode::TokenMissing));
  EXPECT_EQ(Reset(code, "third-pass").code, ToInt(ResultCode::WrongSecureCode)) << "a code works once";
}

TEST_P(PasswordReset, WrongExpiredAndOverTriedCodesAreRefused) {
  std::string code = SendCode();
  // The real code may happen to be 000000, and the guess must differ from it.
  std::string wrong = code == "000000" ? "111111" : "000000";
  EXPECT_EQ(Reset(wrong).code, ToInt(ResultCode::WrongSecureCode));
  EXPECT_EQ(Reset("").code, ToInt(ResultCode::WrongSecureCode));
  // The code is right and only the five-character password is wrong. The 200 on the next line
  // proves that the code was not spent.
  EXPECT_EQ(Reset(code, "12345").code, ToInt(ResultCode::BadRequest)) << "too short a password keeps the code";
  EXPECT_EQ(Reset(code).code, 200);

  // Five wrong tries spend the code, even for the right one after.
  code = SendCode();
  wrong = code == "000000" ? "111111" : "000000";
  // These tries count against the account SendCode has just made, not the one reset above.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Reset(wrong).code, ToInt(ResultCode::WrongSecureCode));
  EXPECT_EQ(Reset(code).code, ToInt(ResultCode::WrongSecureCode));

  code = SendCode();
  // The clock stood still since the code was sent, so its age is now exactly 900,000 ms. A code
  // must be younger than that to work.
  backend->now += 15 * 60 * 1000;
  EXPECT_EQ(Reset(code).code, ToInt(ResultCode::WrongSecureCode)) << "expired";
  // No reset succeeded for this latest account, so its first password still holds.
  EXPECT_EQ(Post(kLogin, {{"email", email}, {"password", "old-pass"}}).code, 200);
}

TEST_P(PasswordReset, AnUnknownAddressGetsTheSameAnswerButNoMailAndResendingWaits) {
  std::string nobody = Unique("nobody") + "@example.com";
  Reply unknown = Post(kFind, {{"email", nobody}});
  EXPECT_EQ(unknown.code, 200);
  EXPECT_TRUE(backend->server->Outbox(nobody).empty());

  std::string first = SendCode();
  // SendCode asked at this same clock time, so this request comes 0 ms later and is refused. After
  // a step of 30,000 ms the next one passes.
  EXPECT_EQ(Post(kFind, {{"email", email}}).code, ToInt(ResultCode::TooManyAttempts));
  backend->now += 30'000;
  EXPECT_EQ(Post(kFind, {{"email", email}}).code, 200);
  auto mail = backend->server->Outbox(email);
  // Two mails, not three: the refused request sent none.
  ASSERT_EQ(mail.size(), 2u);
  // Only the newest code counts.
  if (mail[0].code != mail[1].code) {
    // Tried only when the codes differ, since an equal old code would be accepted as the new one.
    EXPECT_EQ(Reset(mail[0].code).code, ToInt(ResultCode::WrongSecureCode));
  }
  EXPECT_EQ(Reset(mail[1].code).code, 200);
  EXPECT_EQ(first, mail[0].code);
}

INSTANTIATE_TEST_SUITE_P(Backends, PasswordReset, ::testing::ValuesIn(EverySetup()), SetupName);

}  // namespace
}  // namespace backend::test
