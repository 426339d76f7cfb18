// Everything a back-end server is started with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "backend/EnvelopeKeys.h"
#include "backend/storage/Storage.h"

namespace backend {

// argon2id cost (libsodium crypto_pwhash). The defaults are moderate; tests lower them.
struct PasswordCost {
  uint64_t opsLimit = 2;
  size_t memLimitBytes = 19u * 1024u * 1024u;
};

struct ServerOptions {
  StorageKind storage = StorageKind::Sqlite;
  std::string sqlitePath;  // a file; WAL needs a real file (created when missing)
  std::string pgConninfo;  // used when storage is Postgres
  std::string bindAddress = "127.0.0.1";
  int port = 0;  // 0 = a free port, read back from Server::Start()
  EnvelopeKeys keys;
  PasswordCost passwordCost;
  int64_t tokenLifetimeMs = 2 * 60 * 60 * 1000;
  int64_t envelopeWindowMs = 5 * 60 * 1000;  // |now - s-encode-timestamp| allowed
  int64_t securityCodeLifetimeMs = 15 * 60 * 1000;
  int32_t securityCodeMaxAttempts = 5;
  // Base of the pay links handed out ("http://127.0.0.1:<port>" when empty).
  std::string publicBaseUrl;
  // The pay configuration reply (a PayConfigResp JSON object); empty = the built-in default.
  std::string payConfigJson;
  // The loopback-only admin addresses (outbox read, mark an order paid). Turn them off when a
  // proxy on the same host forwards outside traffic: it would arrive from loopback.
  bool admin = true;
  // Worker threads of the HTTP server (0 = the library's default).
  int threads = 0;
  // Milliseconds since the epoch; tests step it. Empty = the system clock.
  std::function<int64_t()> clock;
  // One JSON line per request; empty = standard error.
  std::function<void(std::string_view)> accessLog;
  // Other log lines (outbox deliveries, start, failures); empty = standard error.
  std::function<void(std::string_view)> log;
};

}  // namespace backend
