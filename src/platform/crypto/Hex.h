// Hexadecimal text of bytes, two digits per byte.
#pragma once

#include <string>

#include "platform/crypto/Bytes.h"

namespace crypto {

class Hex {
 public:
  static std::string Lower(ByteView data);
  static std::string Upper(ByteView data);
};

}  // namespace crypto
