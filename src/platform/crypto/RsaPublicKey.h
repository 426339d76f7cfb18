// An RSA public key read from the XML key-value form
// <RSAKeyValue><Modulus>b64</Modulus><Exponent>b64</Exponent></RSAKeyValue>,
// used to encrypt short secrets with PKCS#1 v1.5 padding.
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string_view>

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Result.h"

namespace crypto {

class RsaPublicKey {
 public:
  static constexpr size_t kPkcs1Overhead = 11;
  // The smallest key the envelope's key form uses; shorter moduli are refused.
  static constexpr size_t kMinModulusBits = 512;

  // Fails on malformed XML, missing or duplicated elements, or bad Base64.
  // Other child elements (a private key's P, Q, ...) are ignored.
  // FromComponents (and so FromXml) also fails on an even modulus or one under
  // kMinModulusBits, and on an exponent that is even, 1, or not below the modulus.
  static Result<RsaPublicKey> FromXml(std::string_view xml);
  static Result<RsaPublicKey> FromComponents(ByteView modulus, ByteView exponent);

  // Modulus size in bytes.
  size_t size() const;
  // At most size() - 11 bytes; the padding is random, so each call gives a different ciphertext.
  Result<Bytes> Encrypt(ByteView plain) const;

 private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const;
  };
  explicit RsaPublicKey(EVP_PKEY* key) : key_(key) {}

  std::unique_ptr<EVP_PKEY, KeyFree> key_;
};

}  // namespace crypto
