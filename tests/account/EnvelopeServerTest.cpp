// The encrypted envelope against the reference back end: what the client seals opens there, and
// a changed body, sign, time stamp or key header is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "account/AccountSession.h"
#include "account/AccountSettings.h"
#include "platform/engine/WebRequest.h"

namespace accounttest {
namespace {

using account::LoginNetType;
using account::NetClient;

class EnvelopeServerTest : public ServerFixture {
 protected:
  // Posts `envelope` as NetClient does and gives the reply's code.
  int64_t Post(const NetClient::Envelope& envelope) {
    auto request = engine::WebRequest::Post(manager().urls().at(LoginNetType::LoadData),
                                            NetClient::FormBody(envelope.body), "application/x-www-form-urlencoded");
    request->SetRequestHeader(NetClient::kVersionHeader, NetClient::kVersionValue);
    request->SetRequestHeader(NetClient::kRsaHeader, envelope.rsaEncKey);
    request->SetRequestHeader(NetClient::kSignHeader, envelope.sign);
    request->SetRequestHeader(NetClient::kTimestampHeader, envelope.timestamp);
    request->SetRequestHeader(NetClient::kPostIdHeader, "0");
    request->SetRequestHeader(account::AccountSettings::Get().tokenHeader, account::AccountSession::token());
    request->Send();
    EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
    const auto reply = nlohmann::json::parse(request->text(), nullptr, false);
    // The parse is told not to throw: text that is not JSON gives a discarded value, fails
    // is_object() and is reported as -1, which no case expects.
    return reply.is_object() && reply["code"].is_number() ? reply["code"].get<int64_t>() : -1;
  }
};

// The result always differs from the input: an 'A' becomes 'B' and any other character becomes
// 'A'. `at` must lie inside the text.
std::string Flip(std::string text, size_t at) {
  text[at] = text[at] == 'A' ? 'B' : 'A';
  return text;
}

TEST_F(EnvelopeServerTest, ASealedRequestOpensAndAnyChangeIsRefused) {
  ASSERT_TRUE(Register("seal@example.com", "correct-horse").isSuccess());
  ASSERT_TRUE(Login("seal@example.com", "correct-horse").isSuccess());
  const std::string json =
      nlohmann::ordered_json{{"userId", manager().loginId()}, {"basic", {{"product_id", 21028}}}}.dump();
  std::string why;
  const auto sealed = NetClient::Seal(json, &why);
  ASSERT_TRUE(sealed) << why;
  // The unchanged envelope has to pass first; otherwise the refusals below could have some other
  // cause than the change.
  EXPECT_EQ(Post(*sealed), 200);

  // The sign is computed from the body and the time stamp, so altering any of the three without
  // signing again gives the same code, 1003002.
  struct Case {
    const char* name;
    std::function<void(NetClient::Envelope&)> change;
    int64_t code;
  };
  const Case cases[] = {
      {"body", [](auto& e) { e.body = Flip(e.body, e.body.size() / 2); }, 1003002},
      {"sign", [](auto& e) { e.sign = Flip(e.sign, 0); }, 1003002},
      {"time stamp", [](auto& e) { e.timestamp = std::to_string(std::stoll(e.timestamp) + 1); }, 1003002},
      {"stale time stamp, signed again",
       [](auto& e) {
         // Moves the stamp back 600,000 ms, ten minutes, and signs again. The sign then matches,
         // which leaves the age as the only ground for refusal: 1003003 instead of 1003002.
         e.timestamp = std::to_string(std::stoll(e.timestamp) - 10 * 60 * 1000);
         e.sign = NetClient::Sign(e.body, e.timestamp);
       },
       1003003},
      {"key header", [](auto& e) { e.rsaEncKey = Flip(e.rsaEncKey, 10); }, 1003001},
  };
  for (const Case& c : cases) {
    // Sealed afresh for each case, so that exactly one change is tested at a time and the time
    // stamp is recent.
    NetClient::Envelope changed = *NetClient::Seal(json, &why);
    c.change(changed);
    EXPECT_EQ(Post(changed), c.code) << c.name;
  }
}

TEST_F(EnvelopeServerTest, TheRequestLogLineMasksSecrets) {
  const auto [ok, reply] = Envelope<nlohmann::json>(
      LoginNetType::GetPayConfig, nlohmann::ordered_json{{"email", "a@b.c"}, {"password", "hunter2"}, {"user_id", ""}});
  EXPECT_FALSE(ok);  // nobody is logged in
  // Only the password's value is replaced; the key stays, and so do the e-mail address and the
  // empty user_id.
  EXPECT_TRUE(log.Contains(R"(请求参数:{"email":"a@b.c","password":"***","user_id":""})"));
  // Searches the whole captured log, so the password may not turn up in any other line either.
  EXPECT_FALSE(log.Contains("hunter2"));
}

}  // namespace
}  // namespace accounttest
