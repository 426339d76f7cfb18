// The signed, encrypted envelope on the wire: accepted as the client seals it, refused when
// any part was changed on the way, and replies sealed with the fixed response IV.
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// Seals registration and log-in requests as the client does, posts them to a real back end and
// checks the codes and data that come back. Each test runs once per storage kind, on its own back
// end and with a fresh address. The clock stands still at kStartMs, so the freshness limits can be
// hit to the millisecond. Whether a registration took effect is read through a plain log-in, apart
// from the envelope under test.
constexpr const char* kRegister = "/hpay/sys/register";

class EnvelopeOnTheWire : public ::testing::TestWithParam<StorageKind> {
 protected:
  void SetUp() override {
    BK_SKIP_WITHOUT_PG(GetParam());
    backend = std::make_unique<Backend>(GetParam());
  }
  Json RegisterRecord() { return {{"email", email}, {"phone", ""}, {"password", "secret-1"}}; }
  bool Registered() {
    return backend->Post("/hpay/sys/login", {{"email", email}, {"password", "secret-1"}}).code == 200;
  }

  std::unique_ptr<Backend> backend;
  std::string email = Unique("sealed") + "@example.com";
};

TEST_P(EnvelopeOnTheWire, SealedRequestGetsASealedReplyInTheApiRespShape) {
  SealedRequest sealed = Seal(backend->keys, RegisterRecord(), backend->now);
  Reply reply = backend->PostSealed(kRegister, sealed);
  ASSERT_EQ(reply.code, 200) << reply.message;
  for (const char* key : {"data", "code", "message", "description", "timestamp"})
    EXPECT_TRUE(reply.whole.contains(key)) << key;
  EXPECT_TRUE(reply.whole["data"].is_string());
  // An empty object differs from null here: Decode leaves data null when the reply holds no sealed
  // text.
  EXPECT_EQ(reply.data, Json::object()) << "the sealed data opens with the response IV";
  EXPECT_TRUE(Registered());

  // A log-in reply opens to the log-in record.
  SealedRequest login =
      Seal(backend->keys, {{"email", email}, {"password", "secret-1"}}, backend->now, "zZ81rW81lD58nG41");
  // Sealed under another IV than the default, so the server has to take the IV from the wrapped
  // header.
  Reply opened = backend->PostSealed("/hpay/sys/login", login);
  ASSERT_EQ(opened.code, 200);
  EXPECT_FALSE(opened.data.value("id", "").empty());
  // Base64 sent without form escaping ('+' read back as a space) still opens.
  std::string raw = "request_data=" + login.body64;
  EXPECT_EQ(backend->PostSealed("/hpay/sys/login", login, "", raw).code, 200);
}

TEST_P(EnvelopeOnTheWire, ATamperedOrStaleRequestIsRefusedAndDoesNothing) {
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the cases reach the keys
    // through DevKeys() and the time through kStartMs.
    void (*tamper)(SealedRequest&);
    ResultCode code;
  };
  const Case cases[] = {
      {"body character", [](SealedRequest& r) { r.body64[5] = r.body64[5] == 'A' ? 'B' : 'A'; },
       ResultCode::EnvelopeBadSign},
      {"sign", [](SealedRequest& r) { r.sign[0] = r.sign[0] == '0' ? '1' : '0'; }, ResultCode::EnvelopeBadSign},
      {"timestamp without a new sign", [](SealedRequest& r) { r.timestamp.back() ^= 1; }, ResultCode::EnvelopeBadSign},
      {"stale but signed",
       [](SealedRequest& r) {
         // This is 300,001 ms behind the server's clock, one past the window. The new sign is
         // right, so only the age is left to refuse.
         r.timestamp = std::to_string(kStartMs - 5 * 60 * 1000 - 1);
         r.sign = Envelope::Sign(DevKeys().signKey, r.body64, r.timestamp);
       },
       ResultCode::EnvelopeStale},
      {"future but signed",
       [](SealedRequest& r) {
         r.timestamp = std::to_string(kStartMs + 5 * 60 * 1000 + 1);
         r.sign = Envelope::Sign(DevKeys().signKey, r.body64, r.timestamp);
       },
       ResultCode::EnvelopeStale},
      {"wrapped IV", [](SealedRequest& r) { r.headers.find("s-encode-rsa")->second = "AAAA"; },
       ResultCode::EnvelopeBroken},
      {"version", [](SealedRequest& r) { r.headers.find("s-encode-v1")->second = "s0515"; },
       ResultCode::EnvelopeBroken},
      {"body re-signed but not ciphertext",
       [](SealedRequest& r) {
         // Twenty Base64 characters without padding give 15 bytes, not a whole 16-byte AES block,
         // so decryption fails although the sign fits.
         r.body64 = "aGVsbG8gd29ybGQhISEh";
         r.sign = Envelope::Sign(DevKeys().signKey, r.body64, r.timestamp);
       },
       ResultCode::EnvelopeBroken},
  };
  for (const auto& c : cases) {
    // Sealed anew for each case, so that one change does not carry over into the next.
    SealedRequest sealed = Seal(backend->keys, RegisterRecord(), backend->now);
    c.tamper(sealed);
    Reply reply = backend->PostSealed(kRegister, sealed);
    EXPECT_EQ(reply.code, ToInt(c.code)) << c.what;
    // Read from the raw reply, with "?" as the default, so a missing field fails as well as a
    // filled one.
    EXPECT_EQ(reply.whole.value("data", "?"), "") << c.what;
    EXPECT_FALSE(reply.message.empty()) << c.what;
  }
  // All cases used the same address, so one log-in after the loop covers them all.
  EXPECT_FALSE(Registered());
  // The window's edge itself is accepted.
  SealedRequest edge = Seal(backend->keys, RegisterRecord(), kStartMs - 5 * 60 * 1000);
  EXPECT_EQ(backend->PostSealed(kRegister, edge).code, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, EnvelopeOnTheWire, ::testing::Values(StorageKind::Sqlite, StorageKind::Postgres),
                         KindName);

}  // namespace
}  // namespace backend::test
