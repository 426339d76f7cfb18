// Fixture for tests against the reference back end: the server runs in this process on a free
// loopback port (its own threads, real HTTP), the client's base address points at it, and the
// SDK bridge is a recording one that hands out a device id for visitor log-ins.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <pqxx/pqxx>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/AccountHooks.h"
#include "account/BackendAddress.h"
#include "account/LoginNetManager.h"
#include "account/NetClient.h"
#include "backend/Server.h"
#include "sdk/RecordingBridge.h"
#include "sdk/SdkConst.h"
#include "sdk/bridge/Mgr.h"

namespace accounttest {

// With BK_TEST_STORAGE=postgres and BK_TEST_PG (a conninfo), the server stores in PostgreSQL,
// each fixture in a schema of its own; otherwise in a fresh SQLite file.
inline std::string PostgresSchemaConninfo() {
  const char* conninfo = std::getenv("BK_TEST_PG");
  const char* kind = std::getenv("BK_TEST_STORAGE");
  if (conninfo == nullptr || kind == nullptr || std::string(kind) != "postgres") return {};
  static std::atomic<int> next{0};
  const std::string schema = "account_test_" + std::to_string(getpid()) + "_" + std::to_string(next++);
  pqxx::connection connection(conninfo);
  pqxx::work work(connection);
  work.exec0("CREATE SCHEMA " + schema);
  work.commit();
  return std::string(conninfo) + " options='-csearch_path=" + schema + "'";
}

class ServerFixture : public AccountFixture {
 protected:
  ServerFixture() {
    auto bridge = std::make_unique<sdktest::RecordingBridge>();
    bridge->strings[sdk::SdkConst::GA_ID] = "device-6b1f0c2e";
    EXPECT_TRUE(sdk::bridge::Mgr::Install(std::move(bridge)));

    backend::ServerOptions options;
    if (const std::string pg = PostgresSchemaConninfo(); !pg.empty()) {
      options.storage = backend::StorageKind::Postgres;
      options.pgConninfo = pg;
    } else {
      options.sqlitePath = (serverDir.path() / "backend.sqlite").string();
    }
    options.keys = backend::LoadDevelopmentKeys(BK_ASSETS_DIR);
    options.passwordCost = backend::PasswordCost{1, 64 * 1024};
    options.accessLog = [this](std::string_view line) {
      std::lock_guard lock(accessMutex);
      accessLines.emplace_back(line);
    };
    options.log = [](std::string_view) {};
    server = std::make_unique<backend::Server>(std::move(options));
    server->Start();
    account::BackendAddress::Configure(server->baseUrl());
    auto& hooks = account::AccountHooks::Of();
    hooks.setGems2 = [this](int32_t value) { gems = value; };
    hooks.startCheckWebRecharge = [this](bool atOnce) { rechargeStarts.push_back(atOnce); };
    hooks.stopCheckWebRecharge = [this] { ++rechargeStops; };
  }
  // The client goes first: its pooled keep-alive connections would hold the server's stop.
  ~ServerFixture() override {
    runtime.reset();
    server->Stop();
  }

  account::LoginNetManager& manager() { return account::LoginNetManager::Instance(); }

  // Starts a request through `send` and steps frames until its callback ran.
  template <class T>
  account::LoginNetResponseData<T> Await(const std::function<bool(account::LoginNetManager::OnFinish<T>)>& send) {
    std::optional<account::LoginNetResponseData<T>> reply;
    EXPECT_TRUE(send([&](const account::LoginNetResponseData<T>& r) { reply = r; }));
    EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
    return reply.value_or(account::LoginNetResponseData<T>::Fallback());
  }

  account::LoginNetResponseData<account::LoginUntyped> Register(const std::string& email, const std::string& pw) {
    return Await<account::LoginUntyped>([&](auto done) {
      account::LoginNetSendRegister data;
      data.email = email;
      data.password = pw;
      return manager().SendRegisterAccount(data, done);
    });
  }
  account::LoginNetResponseData<account::LoginNetBackLogin> Login(const std::string& email, const std::string& pw) {
    return Await<account::LoginNetBackLogin>([&](auto done) {
      account::LoginNetSendLogin data;
      data.email = email;
      data.password = pw;
      return manager().SendLogin(data, done);
    });
  }
  // A plain account request of the manager's own form, decoded as T.
  template <class T, class R>
  account::LoginNetResponseData<T> Plain(account::LoginNetType type, R record) {
    return Await<T>([&](auto done) {
      if (manager().isRequesting()) return false;
      manager().DoSendRequest(
          type, manager().RequestDataToJson(&record),
          [done](const std::optional<std::string>& bytes) {
            done(account::LoginNetManager::ByteToResponseData<T>(bytes));
          },
          false);
      return true;
    });
  }
  // An envelope request; the callback's flag and result.
  template <class T>
  std::pair<bool, T> Envelope(account::LoginNetType type, const nlohmann::ordered_json& parameters) {
    std::optional<std::pair<bool, T>> result;
    account::NetClient::PostWithUrl<T>(manager().urls().at(type), parameters,
                                       [&](bool ok, T value) { result.emplace(ok, std::move(value)); });
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result.value_or(std::pair<bool, T>{false, T{}});
  }
  size_t AccessCount(const std::string& path) {
    std::lock_guard lock(accessMutex);
    size_t count = 0;
    for (const auto& line : accessLines) count += line.find("\"" + path + "\"") != std::string::npos;
    return count;
  }

  bktest::TempDir serverDir;
  std::unique_ptr<backend::Server> server;
  std::mutex accessMutex;
  std::vector<std::string> accessLines;
  std::optional<int32_t> gems;
  std::vector<bool> rechargeStarts;
  int rechargeStops = 0;
};

}  // namespace accounttest
