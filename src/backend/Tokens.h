// Session tokens: issued at log-in, sent back in the "X-Token" header, checked against the
// account a request names, refreshed, revoked. Only their hashes are stored.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/Answer.h"
#include "backend/storage/Storage.h"

namespace backend {

class Tokens {
 public:
  Tokens(Storage& storage, int64_t lifetimeMs) : storage_(storage), lifetimeMs_(lifetimeMs) {}

  struct Issued {
    std::string token;
    int64_t expiresMs = 0;
    // What replies carry as `expireTime`: Unix seconds of the expiry.
    int32_t ExpireTime() const { return static_cast<int32_t>(expiresMs / 1000); }
  };
  // Every kPurgeEvery-th issue also deletes the expired tokens, so the table does not grow
  // with log-ins that never come back.
  static constexpr uint32_t kPurgeEvery = 256;
  Issued Issue(int64_t accountId, int64_t nowMs);

  // Ok when the token is live and was issued to `namedId`; else the refusal to send.
  Answer Check(const std::string& token, std::optional<int64_t> namedId, int64_t nowMs);
  // The live token's account, without naming one (nullopt when missing or expired).
  std::optional<int64_t> AccountOf(const std::string& token, int64_t nowMs);
  void Revoke(const std::string& token);
  void RevokeAll(int64_t accountId);

 private:
  Storage& storage_;
  int64_t lifetimeMs_;
  std::atomic<uint32_t> issued_ = 0;
};

}  // namespace backend
