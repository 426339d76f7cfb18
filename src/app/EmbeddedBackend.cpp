/*
 * Starts the back end inside the game process when the account client first asks for its address,
 * and keeps its clock on game time. The game writes the time into a shared atomic each frame and
 * the server reads it from there, so the server never calls into the Runtime for the time.
 */
#include "app/EmbeddedBackend.h"

#include <exception>
#include <utility>

#include "account/AccountHooks.h"
#include "backend/Server.h"
#include "core/base/Now.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"

namespace app {
namespace {

class ClockMirror : public engine::MonoBehaviour {
 public:
  explicit ClockMirror(std::shared_ptr<std::atomic<int64_t>> now) : now_(std::move(now)) {}
  void Update() override { now_->store(Master::Now::UnixMillis()); }

 private:
  std::shared_ptr<std::atomic<int64_t>> now_;
};

}  // namespace

EmbeddedBackend::EmbeddedBackend() : now_(std::make_shared<std::atomic<int64_t>>(0)) {}

EmbeddedBackend::~EmbeddedBackend() {
  if (server_) server_->Stop();
}

void EmbeddedBackend::Install() {
  // The hook keeps `this`, so this object must outlive any call to it.
  account::EmbeddedBackendHook::Install([this] { return Start(); });
}

std::string EmbeddedBackend::Start() {
  if (server_) return server_->baseUrl();
  // Set before the server starts; otherwise it would read time 0 until the first Update.
  now_->store(Master::Now::UnixMillis());
  try {
    backend::ServerOptions options;
    const engine::Runtime& runtime = engine::Runtime::Current();
    options.sqlitePath = (runtime.dataDir() / "backend.sqlite").string();
    options.keys = backend::LoadDevelopmentKeys(runtime.assetsDir().string());
    options.clock = [now = now_] { return now->load(); };
    options.accessLog = [](std::string_view) {};
    // Its lines join the game's log (thread-safe), not the program's stderr.
    options.log = [](std::string_view line) { engine::Debug::Log(std::string(line)); };
    auto server = std::make_unique<backend::Server>(std::move(options));
    server->Start();
    // Stored only once started, so after a failure the next call tries again.
    server_ = std::move(server);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("EmbeddedBackend->the back end did not start: ") + e.what());
    return {};
  }
  engine::GameObject* mirror = engine::GameObject::Create("EmbeddedBackendClock");
  // A scene change would otherwise destroy the mirror and freeze the server's clock.
  engine::Object::DontDestroyOnLoad(mirror);
  mirror->AddComponent<ClockMirror>(now_);
  return server_->baseUrl();
}

}  // namespace app
