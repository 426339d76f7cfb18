// AES-128-CBC with PKCS#7 over texts: UTF-8 plaintext in, Base64 ciphertext out, and back.
// The short forms use the built-in key of AccountSettings. Failures (a key or IV of the
// wrong size, text that is not Base64, bad padding) give no value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace account {

class AESHelper {
 public:
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view iv);
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view iv);
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view key, std::string_view iv);
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key, std::string_view iv);
  // `length` characters, each drawn uniformly from A-Z, a-z, 0-9 by the system's secure generator.
  static std::string GenerateIV(size_t length);
};

}  // namespace account
