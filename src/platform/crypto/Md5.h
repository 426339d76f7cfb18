// MD5 digests (for naming and request signatures, not for security).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  static Digest Hash(ByteView data);
  static Digest Hash(std::string_view text);
  // 32 lower-case hexadecimal digits.
  static std::string HexLower(ByteView data);
  static std::string HexLower(std::string_view text);
};

}  // namespace crypto
