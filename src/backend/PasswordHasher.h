// argon2id password hashes (libsodium crypto_pwhash_str) at a chosen cost.
#pragma once

#include <string>
#include <string_view>

#include "backend/ServerOptions.h"

namespace backend {

class PasswordHasher {
 public:
  // Throws std::invalid_argument when the cost is below what argon2id accepts.
  explicit PasswordHasher(PasswordCost cost);

  // The self-describing hash text ("$argon2id$v=19$m=...").
  std::string Hash(std::string_view password) const;
  // False for a wrong password and for a hash that is not an argon2 text.
  bool Verify(const std::string& hash, std::string_view password) const;
  // Spends the time a Verify would, for unknown accounts, so timing does not tell them apart.
  void VerifyNothing(std::string_view password) const;

 private:
  PasswordCost cost_;
  std::string decoy_;
};

}  // namespace backend
