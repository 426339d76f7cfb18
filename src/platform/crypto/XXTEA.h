// XXTEA (Corrected Block TEA) over byte arrays, as the content pipeline uses it to
// derive bundle names. Encryption appends a length word; decryption checks it and
// returns nullopt when it does not fit, which is what a wrong key almost always gives.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

class XXTEA {
 public:
  using Key = std::array<uint8_t, 16>;

  // 16 bytes as is, shorter zero-filled, longer cut.
  static Key FixKey(ByteView key);

  // Empty data stays empty; otherwise 4 * (ceil(len / 4) + 1) bytes.
  static Bytes Encrypt(ByteView data, ByteView key);
  static Bytes Encrypt(std::string_view data, ByteView key);
  static Bytes Encrypt(ByteView data, std::string_view key);
  static Bytes Encrypt(std::string_view data, std::string_view key);

  [[nodiscard]] static std::optional<Bytes> Decrypt(ByteView data, ByteView key);
  [[nodiscard]] static std::optional<Bytes> Decrypt(ByteView data, std::string_view key);

  static std::string EncryptToBase64String(ByteView data, ByteView key);
  static std::string EncryptToBase64String(std::string_view data, std::string_view key);
  // nullopt also for text that is not strict Base64.
  [[nodiscard]] static std::optional<Bytes> DecryptBase64String(std::string_view data, ByteView key);
  [[nodiscard]] static std::optional<Bytes> DecryptBase64String(std::string_view data, std::string_view key);
  [[nodiscard]] static std::optional<std::string> DecryptToString(ByteView data, ByteView key);
  [[nodiscard]] static std::optional<std::string> DecryptToString(ByteView data, std::string_view key);
  [[nodiscard]] static std::optional<std::string> DecryptBase64StringToString(std::string_view data, ByteView key);
  [[nodiscard]] static std::optional<std::string> DecryptBase64StringToString(std::string_view data,
                                                                              std::string_view key);
};

}  // namespace crypto
