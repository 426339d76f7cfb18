// A real back end on a free loopback port with a stepped clock, spoken to over HTTP, plain or
// through the envelope. Parameterised by storage: SQLite always; PostgreSQL when BK_TEST_PG
// holds a conninfo (skipped otherwise).
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "backend/EnvelopeClient.h"
#include "backend/ResultCode.h"
#include "backend/Server.h"

namespace backend::test {

using Json = nlohmann::ordered_json;

inline constexpr int64_t kStartMs = 1'800'000'000'000;

// A text no other test (or earlier run on a shared database) has used.
inline std::string Unique(const std::string& prefix) {
  static std::mt19937_64 random{std::random_device{}()};
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  return prefix + std::to_string(random() % 1'000'000'000'000ULL);
}

inline const EnvelopeKeys& DevKeys() {
  static const EnvelopeKeys keys = LoadDevelopmentKeys(BK_ASSETS_DIR);
  return keys;
}

inline std::string PgConninfo() {
  const char* conninfo = std::getenv("BK_TEST_PG");
  return conninfo == nullptr ? std::string() : std::string(conninfo);
}

// Skips the test when the storage kind is PostgreSQL and no cluster was given.
#define BK_SKIP_WITHOUT_PG(kind)                                                             \
  do {                                                                                       \
    if ((kind) == ::backend::StorageKind::Postgres && ::backend::test::PgConninfo().empty()) \
      GTEST_SKIP() << "PostgreSQL storage not tested: set BK_TEST_PG to a conninfo "         \
                      "(scripts/pg-cluster.sh start DIR prints one)";                        \
  } while (false)

inline std::string KindName(const ::testing::TestParamInfo<StorageKind>& info) {
  return info.param == StorageKind::Sqlite ? "Sqlite" : "Postgres";
}

// One reply, decoded: plain replies carry `data` as JSON, envelope replies sealed.
struct Reply {
  int status = 0;
  int32_t code = 0;
  std::string message;
  Json data;  // null on a refusal
  Json whole;
};

enum class Form { Plain, Envelope };

inline std::string FormName(const ::testing::TestParamInfo<Form>& info) {
  return info.param == Form::Plain ? "Plain" : "Envelope";
}

class Backend {
 public:
  explicit Backend(StorageKind kind, const std::function<void(ServerOptions&)>& tweak = {})
      : dir_(std::filesystem::temp_directory_path() / Unique("bk_backend_test_")) {
    std::filesystem::create_directories(dir_);
    ServerOptions options;
    options.storage = kind;
    options.sqlitePath = (dir_ / "backend.sqlite").string();
    options.pgConninfo = PgConninfo();
    options.keys = DevKeys();
    options.passwordCost = PasswordCost{1, 64 * 1024};
    options.tokenLifetimeMs = 60 * 60 * 1000;
    options.clock = [this] { return now.load(); };
    options.accessLog = [this](std::string_view line) {
      {
        std::lock_guard lock(mutex_);
        accessLines_.emplace_back(line);
      }
      logged_.notify_all();
    };
    options.log = [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      logLines_.emplace_back(line);
    };
    keys = options.keys;
    if (tweak) tweak(options);
    server = std::make_unique<Server>(std::move(options));
    port = server->Start();
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
  }
  ~Backend() {
    client.reset();
    server->Stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // POSTs `record` to `path` in the chosen form, with `token` in X-Token when not empty.
  Reply Post(const std::string& path, const Json& record, const std::string& token = "", Form form = Form::Plain) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace(kTokenHeader, token);
    if (form == Form::Plain) {
      Json wrapper = {{"requestData", record}, {"request_data", ""}, {"sign", ""}, {"timestamp", 0}};
      return Decode(client->Post(path.c_str(), headers, wrapper.dump(), "application/json"), false);
    }
    SealedRequest sealed = Seal(keys, record, now.load());
    return PostSealed(path, sealed, token);
  }

  Reply PostSealed(const std::string& path, const SealedRequest& sealed, const std::string& token = "",
                   const std::string& form = "") {
    httplib::Headers headers = sealed.Headers();
    if (!token.empty()) headers.emplace(kTokenHeader, token);
    return Decode(
        client->Post(path.c_str(), headers, form.empty() ? sealed.Form() : form, "application/x-www-form-urlencoded"),
        true);
  }

  // Registers and logs in; gives {id text, token}.
  std::pair<std::string, std::string> NewAccount(const std::string& password = "secret-1") {
    std::string email = Unique("user") + "@example.com";
    EXPECT_EQ(Post("/hpay/sys/register", {{"email", email}, {"password", password}}).code, 200);
    Reply login = Post("/hpay/sys/login", {{"email", email}, {"password", password}});
    EXPECT_EQ(login.code, 200);
    lastEmail = email;
    return {login.data.value("id", ""), login.data.value("token", "")};
  }

  // The server writes a request's access line after its reply, so a test waits for them.
  std::vector<std::string> AccessLines(size_t atLeast) {
    std::unique_lock lock(mutex_);
    logged_.wait_for(lock, std::chrono::seconds(10), [&] { return accessLines_.size() >= atLeast; });
    return accessLines_;
  }
  std::vector<std::string> LogLines() {
    std::lock_guard lock(mutex_);
    return logLines_;
  }

  std::atomic<int64_t> now{kStartMs};
  EnvelopeKeys keys;
  std::unique_ptr<Server> server;
  std::unique_ptr<httplib::Client> client;
  int port = 0;
  std::string lastEmail;

 private:
  Reply Decode(const httplib::Result& result, bool envelope) {
    Reply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.whole = Json::parse(result->body, nullptr, false);
    if (!reply.whole.is_object()) return reply;
    reply.code = reply.whole.value("code", 0);
    reply.message = reply.whole.value("message", "");
    if (!envelope) {
      reply.data = reply.whole["data"];
    } else if (reply.whole.contains("data") && reply.whole["data"].is_string() &&
               !reply.whole["data"].get<std::string>().empty()) {
      reply.data = Json::parse(OpenReply(keys, reply.whole["data"]), nullptr, false);
    }
    return reply;
  }

  std::filesystem::path dir_;
  std::mutex mutex_;
  std::condition_variable logged_;
  std::vector<std::string> accessLines_;
  std::vector<std::string> logLines_;
};

}  // namespace backend::test

namespace backend::test {

// Storage kind and request form together, for tests that hold for every pairing.
struct Setup {
  StorageKind kind;
  Form form;
};

inline std::vector<Setup> EverySetup() {
  return {{StorageKind::Sqlite, Form::Plain},
          {StorageKind::Sqlite, Form::Envelope},
          {StorageKind::Postgres, Form::Plain},
          {StorageKind::Postgres, Form::Envelope}};
}

inline std::string SetupName(const ::testing::TestParamInfo<Setup>& info) {
  return std::string(info.param.kind == StorageKind::Sqlite ? "Sqlite" : "Postgres") +
         (info.param.form == Form::Plain ? "Plain" : "Envelope");
}

// A back end per test, of the parameter's storage, posting in the parameter's form.
class BackendTest : public ::testing::TestWithParam<Setup> {
 protected:
  void SetUp() override {
    BK_SKIP_WITHOUT_PG(GetParam().kind);
    backend = std::make_unique<Backend>(GetParam().kind);
  }
  Reply Post(const std::string& path, const Json& record, const std::string& token = "") {
    return backend->Post(path, record, token, GetParam().form);
  }

  std::unique_ptr<Backend> backend;
};

}  // namespace backend::test
