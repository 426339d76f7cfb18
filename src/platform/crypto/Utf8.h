// UTF-8 text <-> bytes. std::string already holds UTF-8, so these are plain copies
// that keep byte/text conversions visible at call sites.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

class Utf8 {
 public:
  static Bytes ToBytes(std::string_view text);
  static std::string ToString(ByteView bytes);
  // True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
  static bool IsValid(ByteView bytes);
};

}  // namespace crypto
