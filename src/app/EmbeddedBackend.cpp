#include "app/EmbeddedBackend.h"

#include <exception>
#include <memory>
#include <string>

#include "account/AccountHooks.h"
#include "backend/Server.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"

namespace app {
namespace {

struct EmbeddedServer {
  std::unique_ptr<backend::Server> server;
};

}  // namespace

void InstallEmbeddedBackend(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir) {
  account::EmbeddedBackendHook::Install([dataDir, assetsDir]() -> std::string {
    auto& held = Master::SystemState::Of<EmbeddedServer>();
    if (held.server) return held.server->baseUrl();
    try {
      backend::ServerOptions options;
      options.sqlitePath = (dataDir / "backend.sqlite").string();
      options.keys = backend::LoadDevelopmentKeys(assetsDir.string());
      options.accessLog = [](std::string_view) {};
      auto server = std::make_unique<backend::Server>(std::move(options));
      server->Start();
      held.server = std::move(server);
      return held.server->baseUrl();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("EmbeddedBackend->the back end did not start: ") + e.what());
      return {};
    }
  });
}

}  // namespace app
