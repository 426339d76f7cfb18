#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/crypto/Hex.h"

namespace crypto {
namespace {

struct MdFree {
  void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
struct CtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Fetched once; the algorithm object is immutable and safe to share between threads.
const EVP_MD* Algorithm() {
  static const std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(nullptr, "MD5", nullptr));
  return md.get();
}

// One context per thread, re-initialised by every hash.
EVP_MD_CTX* ThreadContext() {
  thread_local const std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
  return ctx.get();
}

}  // namespace

Md5::Digest Md5::Hash(ByteView data) {
  Digest digest{};
  unsigned int size = 0;
  EVP_MD_CTX* ctx = ThreadContext();
  const EVP_MD* md = Algorithm();
  // Only fails when the default provider lacks MD5: a broken installation, not bad input.
  if (ctx == nullptr || md == nullptr || EVP_DigestInit_ex2(ctx, md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx, data.data(), data.size()) != 1 || EVP_DigestFinal_ex(ctx, digest.data(), &size) != 1 ||
      size != digest.size())
    throw std::runtime_error("MD5 is not available from OpenSSL");
  return digest;
}

Md5::Digest Md5::Hash(std::string_view text) {
  return Hash(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5::HexLower(ByteView data) { return Hex::Lower(Hash(data)); }

std::string Md5::HexLower(std::string_view text) { return Hex::Lower(Hash(text)); }

}  // namespace crypto
