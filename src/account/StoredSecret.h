// Protection at rest of the remembered password: crypto_secretbox (XSalsa20-Poly1305) under a
// per-install key kept in the data folder ("account_secret.key", 32 random bytes, mode 0600,
// written atomically on first use). The stored form is Base64 of nonce + box. A missing,
// short or unreadable key file, or a box that does not open, gives no value and an error line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace account {

class StoredSecret {
 public:
  static constexpr const char* kKeyFileName = "account_secret.key";

  // "" for "" (nothing to protect) and when the key is unusable.
  static std::string EncryptToBase64(std::string_view plain);
  // "" gives ""; no value when the text does not open under this install's key.
  static std::optional<std::string> DecryptFromBase64(std::string_view stored);
  // The key file of the current data folder.
  static std::filesystem::path KeyFile();
};

}  // namespace account
