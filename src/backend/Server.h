// The reference back end as an object: an HTTP server on its own threads, embeddable in a
// test or the game. Every account and payment address answers both the plain JSON request
// and the signed, encrypted envelope. Account-bound requests need the token log-in returned,
// in the header "X-Token".
//
//   backend::ServerOptions options;
//   options.sqlitePath = dir + "/backend.sqlite";
//   options.keys = backend::LoadDevelopmentKeys(BK_ASSETS_DIR);
//   backend::Server server(std::move(options));
//   int port = server.Start();           // "http://127.0.0.1:" + port is h5_tss_url
//   ...server.Outbox("a@b.c").back().code...
//   server.Stop();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/ServerOptions.h"
#include "backend/storage/Records.h"

namespace backend {

class Storage;

inline constexpr const char* kTokenHeader = "X-Token";

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();  // stops
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Opens the storage, binds and starts serving; gives the bound port. Throws
  // std::runtime_error when the storage cannot be opened, the keys are unusable or the port
  // cannot be bound.
  int Start();
  // Stops serving and waits for the server threads; safe to call twice.
  void Stop();

  int port() const;
  std::string baseUrl() const;  // "http://<bind address>:<port>"

  // Security codes sent to the e-mail, oldest first; the same as GET /admin/outbox?email=...
  std::vector<OutboxEntry> Outbox(const std::string& email) const;
  // The same storage the server uses (valid between Start and Stop); tests and tools mark
  // orders paid through it, as the payment page will.
  Storage& storage();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace backend
