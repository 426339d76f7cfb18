// The access log: one JSON line per request, with no bodies, passwords, tokens or e-mails.
#include <map>
#include <set>

#include "backend/AccessLog.h"
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// Sends five requests over HTTP, one of them enveloped and one to an unknown address, then parses
// the logged lines and compares each with what its path should show. The e-mail, password and
// token are searched for in the raw text of each line, so a leak in any field is caught, including
// the query string of the outbox request.
TEST(AccessLog, OneLinePerRequestWithoutSecrets) {
  Backend backend(StorageKind::Sqlite);
  std::string email = Unique("logged") + "@example.com";
  backend.Post("/hpay/sys/register", {{"email", email}, {"password", "pass-in-log?"}});
  Reply login = backend.Post("/hpay/sys/login", {{"email", email}, {"password", "pass-in-log?"}});
  std::string token = login.data["token"];
  backend.Post("/hpay/sys/sync/data/load", {{"userId", login.data["id"]}}, token, Form::Envelope);
  backend.client->Get(("/admin/outbox?email=" + email).c_str());
  backend.client->Post("/no/such/address", "{}", "application/json");

  // Lines are written after the replies, by the server's threads, so they are matched by path.
  auto lines = backend.AccessLines(5);
  ASSERT_EQ(lines.size(), 5u);
  struct Expected {
    int status;
    int code;
    bool envelope;
  };
  // Status, result code and envelope flag for each path. The two addresses outside /hpay/sys are
  // logged with code 0.
  const std::map<std::string, Expected> expected = {{"/hpay/sys/register", {200, 200, false}},
                                                    {"/hpay/sys/login", {200, 200, false}},
                                                    {"/hpay/sys/sync/data/load", {200, 200, true}},
                                                    {"/admin/outbox", {200, 0, false}},
                                                    {"/no/such/address", {404, 0, false}}};
  std::set<std::string> seen;
  for (const auto& text : lines) {
    Json line = Json::parse(text);
    std::string path = line["path"];
    ASSERT_TRUE(expected.count(path)) << text;
    // insert reports false for a path already seen; with five lines and five known paths, each
    // must appear exactly once.
    EXPECT_TRUE(seen.insert(path).second) << "one line per request: " << text;
    EXPECT_EQ(line["status"], expected.at(path).status) << text;
    EXPECT_EQ(line["code"], expected.at(path).code) << text;
    EXPECT_EQ(line["envelope"], expected.at(path).envelope) << text;
    EXPECT_EQ(line["remote"], "127.0.0.1");
    EXPECT_TRUE(line["ms"].is_number());
    for (const std::string& secret : {std::string("pass-in-log?"), email, token})
      EXPECT_EQ(text.find(secret), std::string::npos) << text;
  }
}

TEST(AccessLog, LineEscapesWhatThePathHolds) {
  AccessRecord record{kStartMs, "::1", "POST", "/a\"b\\c\n", 200, 200, false, 1.23456};
  // A raw quote, backslash or line break in the path would make the line invalid JSON, and parse
  // would throw.
  Json line = Json::parse(AccessLine(record));
  EXPECT_EQ(line["path"], "/a\"b\\c\n");
  EXPECT_EQ(line["time"], "2027-01-15T08:00:00.000Z");
  // Milliseconds are rounded to three decimals: 1.23456 becomes 1.235.
  EXPECT_DOUBLE_EQ(line["ms"].get<double>(), 1.235);
}

}  // namespace
}  // namespace backend::test
