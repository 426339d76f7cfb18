#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/crypto/Hex.h"

namespace crypto {

Md5::Digest Md5::Hash(ByteView data) {
  Digest digest{};
  unsigned int size = 0;
  // Only fails when the default provider lacks MD5: a broken installation, not bad input.
  if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != digest.size())
    throw std::runtime_error("MD5 is not available from OpenSSL");
  return digest;
}

Md5::Digest Md5::Hash(std::string_view text) {
  return Hash(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5::HexLower(ByteView data) { return Hex::Lower(Hash(data)); }

std::string Md5::HexLower(std::string_view text) { return Hex::Lower(Hash(text)); }

}  // namespace crypto
