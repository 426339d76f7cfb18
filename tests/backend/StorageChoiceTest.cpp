// The data flag names either a SQLite file or a PostgreSQL conninfo; keys load from settings.
#include <fstream>

#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// Two start-up decisions are checked here without sending any request: which storage a data text
// selects, and whether the envelope keys are usable. Key problems surface at two points. Files
// that are absent or lack fields fail in LoadEnvelopeKeys, while fields that are present but
// unusable load and then make Server::Start throw.
TEST(StorageChoice, DataTextPicksTheStorageKind) {
  // An equals sign alone does not mean conninfo: "./data=old/backend.sqlite" has one inside a path
  // and is still a file.
  const std::pair<const char*, StorageKind> cases[] = {
      {"backend.sqlite", StorageKind::Sqlite},
      {"/var/lib/bk/backend.sqlite", StorageKind::Sqlite},
      {"./data=old/backend.sqlite", StorageKind::Sqlite},
      {"postgresql://bk@127.0.0.1:5432/bk", StorageKind::Postgres},
      {"postgres://localhost/bk", StorageKind::Postgres},
      {"host=/tmp/pg port=5432 dbname=bk", StorageKind::Postgres},
      {"dbname=bk", StorageKind::Postgres},
  };
  for (const auto& [text, kind] : cases) EXPECT_EQ(GuessStorageKind(text), kind) << text;
}

TEST(StorageChoice, EnvelopeKeysComeFromSettingsAndBadOnesStopTheStart) {
  const EnvelopeKeys& keys = DevKeys();
  EXPECT_EQ(keys.aesKey.size(), 16u);
  EXPECT_EQ(keys.responseIv.size(), 16u);
  EXPECT_EQ(keys.signKey.size(), 15u);
  EXPECT_NE(keys.publicKeyXml.find("<RSAKeyValue>"), std::string::npos);
  EXPECT_NE(keys.privateKeyPem.find("PRIVATE KEY"), std::string::npos);

  EXPECT_THROW(LoadEnvelopeKeys("/no/such/keys.json", "/no/such/key.pem"), std::runtime_error);
  auto dir = std::filesystem::temp_directory_path() / Unique("bk_keys_");
  std::filesystem::create_directories(dir);
  // All four fields are present, so loading succeeds in spite of their values. The temporary
  // stream closes at the end of the statement, so the text is on disk before it is read.
  std::ofstream(dir / "keys.json") << R"({"aes_key":"short","response_iv":"x","sign_key":"y","public_key_xml":"z"})";
  std::ofstream(dir / "key.pem") << "not a key";
  EnvelopeKeys bad = LoadEnvelopeKeys((dir / "keys.json").string(), (dir / "key.pem").string());
  ServerOptions options;
  options.sqlitePath = (dir / "s.sqlite").string();
  options.keys = bad;
  Server server(std::move(options));
  EXPECT_THROW(server.Start(), std::runtime_error);
  // Opening the stream again truncates the file, so three fields are now gone and the load itself
  // throws.
  std::ofstream(dir / "keys.json") << R"({"aes_key":"0123456789abcdef"})";
  EXPECT_THROW(LoadEnvelopeKeys((dir / "keys.json").string(), (dir / "key.pem").string()), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace backend::test
