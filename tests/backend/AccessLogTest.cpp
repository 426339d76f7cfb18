// The access log: one JSON line per request, with no bodies, passwords, tokens or e-mails.
#include "backend/AccessLog.h"
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

TEST(AccessLog, OneLinePerRequestWithoutSecrets) {
  Backend backend(StorageKind::Sqlite);
  std::string email = Unique("logged") + "@example.com";
  backend.Post("/hpay/sys/register", {{"email", email}, {"password", "pass-in-log?"}});
  Reply login = backend.Post("/hpay/sys/login", {{"email", email}, {"password", "pass-in-log?"}});
  std::string token = login.data["token"];
  backend.Post("/hpay/sys/sync/data/load", {{"userId", login.data["id"]}}, token, Form::Envelope);
  backend.client->Get(("/admin/outbox?email=" + email).c_str());
  backend.client->Post("/no/such/address", "{}", "application/json");

  auto lines = backend.AccessLines(5);
  ASSERT_EQ(lines.size(), 5u);
  const std::pair<const char*, int> expected[] = {{"/hpay/sys/register", 200},
                                                  {"/hpay/sys/login", 200},
                                                  {"/hpay/sys/sync/data/load", 200},
                                                  {"/admin/outbox", 0},
                                                  {"/no/such/address", 0}};
  for (size_t i = 0; i < lines.size(); ++i) {
    Json line = Json::parse(lines[i]);
    EXPECT_EQ(line["path"], expected[i].first);
    EXPECT_EQ(line["code"], expected[i].second);
    EXPECT_EQ(line["status"], i == 4 ? 404 : 200);
    EXPECT_EQ(line["remote"], "127.0.0.1");
    EXPECT_EQ(line["envelope"], i == 2);
    EXPECT_TRUE(line["ms"].is_number());
    for (const std::string& secret : {std::string("pass-in-log?"), email, token})
      EXPECT_EQ(lines[i].find(secret), std::string::npos) << lines[i];
  }
}

TEST(AccessLog, LineEscapesWhatThePathHolds) {
  AccessRecord record{kStartMs, "::1", "POST", "/a\"b\\c\n", 200, 200, false, 1.23456};
  Json line = Json::parse(AccessLine(record));
  EXPECT_EQ(line["path"], "/a\"b\\c\n");
  EXPECT_EQ(line["time"], "2027-01-15T08:00:00.000Z");
  EXPECT_DOUBLE_EQ(line["ms"].get<double>(), 1.235);
}

}  // namespace
}  // namespace backend::test
