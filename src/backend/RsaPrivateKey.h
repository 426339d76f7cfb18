// The back end's RSA private key (PEM), which opens the request IV the client wrapped with
// the public half (PKCS#1 v1.5).
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string_view>
#include <utility>

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Result.h"

namespace backend {

class RsaPrivateKey {
 public:
  // Fails on text that is not an RSA private key in PEM.
  static crypto::Result<RsaPrivateKey> FromPem(std::string_view pem);

  size_t size() const;  // modulus bytes
  crypto::Result<crypto::Bytes> Decrypt(crypto::ByteView cipher) const;

 private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const;
  };
  explicit RsaPrivateKey(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}

  std::shared_ptr<EVP_PKEY> key_;
};

}  // namespace backend
