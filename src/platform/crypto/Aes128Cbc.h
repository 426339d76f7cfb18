// AES-128 in CBC mode with PKCS#7 padding, the request envelope's body cipher.
#pragma once

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Result.h"

namespace crypto {

class Aes128Cbc {
 public:
  static constexpr size_t kKeySize = 16;
  static constexpr size_t kIvSize = 16;
  static constexpr size_t kBlockSize = 16;

  // Output is always a whole number of blocks (a full padding block for block-aligned input).
  static Result<Bytes> Encrypt(ByteView plain, ByteView key, ByteView iv);
  // Fails on a wrong key/IV size, a length that is not a positive multiple of the block size,
  // or invalid padding (which is also what a wrong key usually produces).
  static Result<Bytes> Decrypt(ByteView cipher, ByteView key, ByteView iv);
};

}  // namespace crypto
