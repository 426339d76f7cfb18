// The game's embedded back end: installed as the account client's starter, it runs the reference
// back end in this process on a free loopback port when no back-end address is configured. It
// stores in <data folder>/backend.sqlite with the keys of the assets folder (both the current
// Runtime's). The owner keeps it
// beyond the Runtime, so the client's connections are closed before the server stops.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace backend {
class Server;
}

namespace app {

class EmbeddedBackend {
 public:
  EmbeddedBackend();
  ~EmbeddedBackend();
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  // Makes this the starter of the current system state; call with a Runtime current.
  void Install();
  // The base address of the running server, started on first use; "" when it cannot start.
  std::string Start();

 private:
  // The game's wall clock, mirrored every frame: envelope time stamps are checked against it,
  // and a headless run's clock may run ahead of the real one.
  std::shared_ptr<std::atomic<int64_t>> now_;
  std::unique_ptr<backend::Server> server_;
};

}  // namespace app
