/*
 * Supplies the random values and BLAKE2b digests that the rest of the back end builds tokens,
 * codes and keys from. Each result leaves as lowercase hexadecimal or decimal text, so it can go
 * into JSON, headers and the storage without escaping. The functions keep no state of their own,
 * but Init must have succeeded before the others are used.
 */
#include "backend/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace backend {

namespace {

// sodium_bin2hex also writes a terminating NUL, so the buffer is one longer than the digits and
// the last character is dropped afterwards: bytes 0f a0 need 5 characters and return "0fa0".
std::string ToHex(const unsigned char* data, size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), data, size);
  hex.pop_back();
  return hex;
}

}  // namespace

void Secrets::Init() {
  // sodium_init gives 1 when the library is already running, so a repeated Init passes; only a
  // negative value is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
}

std::string Secrets::NewToken() {
  std::array<unsigned char, 32> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return ToHex(bytes.data(), bytes.size());
}

// Returned as text because leading zeros count: "004217" is a valid six-digit code. Zero or a
// negative count gives an empty string.
std::string Secrets::NewDigits(int digits) {
  std::string text;
  for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + randombytes_uniform(10));
  return text;
}

std::string Secrets::NewOrderId() {
  std::array<unsigned char, 12> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return "BK" + ToHex(bytes.data(), bytes.size());
}

// No key and no salt: the same text gives the same digest each time, which is what lets Tokens
// find a stored token by its hash.
std::string Secrets::Hash(std::string_view text) {
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     nullptr, 0);
  return ToHex(digest.data(), digest.size());
}

std::string Secrets::KeyedHash(std::string_view key, std::string_view text) {
  // The length is counted in characters as passed. A key made by Hash is 64 hexadecimal
  // characters, exactly the upper limit.
  if (key.size() < crypto_generichash_KEYBYTES_MIN || key.size() > crypto_generichash_KEYBYTES_MAX)
    throw std::invalid_argument("keyed hash: key must be 16 to 64 bytes");
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     reinterpret_cast<const unsigned char*>(key.data()), key.size());
  return ToHex(digest.data(), digest.size());
}

bool Secrets::SameText(std::string_view a, std::string_view b) {
  // Texts of different length return early, so the length is not hidden, only the content.
  if (a.size() != b.size()) return false;
  // Two empty views are equal without a call, since their data pointers may be null.
  return a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend
