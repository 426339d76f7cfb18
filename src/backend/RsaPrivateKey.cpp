/*
 * Wraps an OpenSSL private key: parses it from PEM text, accepts it only if it is RSA and decrypts
 * with PKCS#1 v1.5 padding. The key sits in a shared pointer whose deleter frees it, so copies of
 * the object use the same key. OpenSSL failures come back as failed results.
 */
#include "backend/RsaPrivateKey.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <string>

namespace backend {

namespace {

std::string LastError() {
  char text[256];
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  // The error queue can hold several entries; dropping the rest keeps them out of the next
  // message.
  ERR_clear_error();
  return text;
}

}  // namespace

void RsaPrivateKey::KeyFree::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

crypto::Result<RsaPrivateKey> RsaPrivateKey::FromPem(std::string_view pem) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
  if (!bio) return crypto::Result<RsaPrivateKey>::Fail("out of memory");
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
  if (key == nullptr) return crypto::Result<RsaPrivateKey>::Fail("not a PEM private key: " + LastError());
  if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
    // No smart pointer owns the key yet, so this path must free it by hand; the success path below
    // hands it to the shared pointer.
    EVP_PKEY_free(key);
    return crypto::Result<RsaPrivateKey>::Fail("the private key is not RSA");
  }
  return crypto::Result<RsaPrivateKey>::Ok(RsaPrivateKey(std::shared_ptr<EVP_PKEY>(key, KeyFree{})));
}

size_t RsaPrivateKey::size() const { return static_cast<size_t>(EVP_PKEY_get_size(key_.get())); }

crypto::Result<crypto::Bytes> RsaPrivateKey::Decrypt(crypto::ByteView cipher) const {
  using R = crypto::Result<crypto::Bytes>;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_.get(), nullptr),
                                                                      &EVP_PKEY_CTX_free);
  if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
    return R::Fail("rsa: " + LastError());
  // The plaintext is never longer than the modulus, so this size is enough; OpenSSL then sets
  // length to the real count and the resize cuts off the rest.
  crypto::Bytes plain(size());
  size_t length = plain.size();
  if (EVP_PKEY_decrypt(context.get(), plain.data(), &length, cipher.data(), cipher.size()) <= 0)
    return R::Fail("rsa: does not decrypt");
  plain.resize(length);
  return R::Ok(std::move(plain));
}

}  // namespace backend
