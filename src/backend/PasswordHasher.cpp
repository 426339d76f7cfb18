/*
 * Hashes and checks passwords with libsodium's argon2id at a cost fixed when the object is built.
 * Checking reads the cost from the hash text itself, not from the object.
 */
#include "backend/PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace backend {

PasswordHasher::PasswordHasher(PasswordCost cost) : cost_(cost) {
  if (cost_.opsLimit < crypto_pwhash_argon2id_OPSLIMIT_MIN || cost_.memLimitBytes < crypto_pwhash_argon2id_MEMLIMIT_MIN)
    throw std::invalid_argument("password cost below the argon2id minimum");
  // Runs last because Hash reads cost_, which must be set and checked by then. The decoy has to be
  // a real hash, or verifying it would end early.
  decoy_ = Hash("decoy password");
}

std::string PasswordHasher::Hash(std::string_view password) const {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost_.opsLimit, cost_.memLimitBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("argon2id: out of memory");
  return hash;
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) const {
  if (hash.empty()) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::VerifyNothing(std::string_view password) const { (void)Verify(decoy_, password); }

}  // namespace backend
