// Standard Base64 (RFC 4648, '+' '/' and '=' padding). Decoding is strict:
// anything but a canonical encoding is an error, so corrupt stored text never decodes to garbage.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Result.h"

namespace crypto {

class Base64 {
 public:
  static std::string Encode(ByteView data);
  static std::string Encode(std::string_view text);
  // Rejects whitespace, foreign characters, a length not a multiple of 4, misplaced or
  // excess '=' and non-zero padding bits.
  static Result<Bytes> Decode(std::string_view text);
};

}  // namespace crypto
