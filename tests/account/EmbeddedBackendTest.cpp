// With no back-end address configured, the client asks the installed starter for one: here a
// starter like the game's, running the reference back end in this process.
#include <gtest/gtest.h>

#include <memory>

#include "AccountFixture.h"
#include "account/AccountHooks.h"
#include "account/BackendAddress.h"
#include "account/LoginNetManager.h"
#include "backend/Server.h"

namespace accounttest {
namespace {

class EmbeddedBackendTest : public AccountFixture {
 protected:
  ~EmbeddedBackendTest() override {
    // The runtime is torn down while the server is still up, and only then is the server stopped.
    runtime.reset();
    if (server) server->Stop();
  }
  // Declared before `server` and therefore destroyed after it, so the directory outlives the
  // server whose SQLite file lies in it.
  bktest::TempDir serverDir;
  std::unique_ptr<backend::Server> server;
};

TEST_F(EmbeddedBackendTest, TheClientTalksToTheBackEndItsStarterRuns) {
  int starts = 0;
  account::EmbeddedBackendHook::Install([&] {
    ++starts;
    backend::ServerOptions options;
    options.sqlitePath = (serverDir.path() / "backend.sqlite").string();
    options.keys = backend::LoadDevelopmentKeys(BK_ASSETS_DIR);
    options.passwordCost = backend::PasswordCost{1, 64 * 1024};
    options.accessLog = [](std::string_view) {};
    options.log = [](std::string_view) {};
    // Held by the fixture, not the starter, because the server has to keep running after the
    // starter has returned its address.
    server = std::make_unique<backend::Server>(std::move(options));
    server->Start();
    return server->baseUrl();
  });
  // The empty address is what makes the client turn to the starter, so the starter is installed
  // first and the manager, whose URLs hold the base address, is fetched afterwards.
  account::BackendAddress::Configure("");

  auto& manager = account::LoginNetManager::Instance();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(manager.urls().at(account::LoginNetType::Login), server->baseUrl() + "/hpay/sys/login");
  account::LoginNetSendRegister data;
  data.email = "embedded@example.com";
  data.password = "correct-horse";
  // Stays empty until the callback runs, so the wait can tell a missing reply from any code.
  std::optional<int32_t> code;
  ASSERT_TRUE(manager.SendRegisterAccount(data, [&](const auto& reply) { code = reply.code; }));
  ASSERT_TRUE(StepUntil([&] { return code.has_value(); }));
  EXPECT_EQ(code, 200);
  EXPECT_TRUE(log.Contains("LoginNetManager->using the embedded back end at http://127.0.0.1:"));
}

}  // namespace
}  // namespace accounttest
