// Random values and one-way hashes for tokens, security codes and order ids (libsodium).
#pragma once

#include <string>
#include <string_view>

namespace backend {

class Secrets {
 public:
  // Throws std::runtime_error when libsodium cannot start.
  static void Init();
  // 64 hexadecimal digits from 32 random bytes.
  static std::string NewToken();
  // `digits` decimal digits, each uniform.
  static std::string NewDigits(int digits);
  // "BK" + 24 hexadecimal digits.
  static std::string NewOrderId();
  // BLAKE2b-256 of the text, hexadecimal: what is stored instead of a token or a code.
  static std::string Hash(std::string_view text);
  // Keyed BLAKE2b-256 of the text under `key` (16 to 64 bytes), hexadecimal.
  static std::string KeyedHash(std::string_view key, std::string_view text);
  // Compares in time that does not depend on where the texts differ.
  static bool SameText(std::string_view a, std::string_view b);
};

}  // namespace backend
