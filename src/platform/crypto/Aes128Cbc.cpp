#include "platform/crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace crypto {
namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

Result<Bytes> Run(bool encrypt, ByteView input, ByteView key, ByteView iv) {
  if (key.size() != Aes128Cbc::kKeySize) return Result<Bytes>::Fail("aes: key must be 16 bytes");
  if (iv.size() != Aes128Cbc::kIvSize) return Result<Bytes>::Fail("aes: iv must be 16 bytes");
  if (!encrypt && (input.empty() || input.size() % Aes128Cbc::kBlockSize != 0))
    return Result<Bytes>::Fail("aes: ciphertext is not a whole number of blocks");

  CtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), EVP_aes_128_cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
    return Result<Bytes>::Fail("aes: cipher init failed");

  Bytes out(input.size() + Aes128Cbc::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return Result<Bytes>::Fail("aes: cipher update failed");
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    return Result<Bytes>::Fail(encrypt ? "aes: cipher final failed" : "aes: bad padding");
  out.resize(static_cast<size_t>(written + tail));
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace

Result<Bytes> Aes128Cbc::Encrypt(ByteView plain, ByteView key, ByteView iv) { return Run(true, plain, key, iv); }

Result<Bytes> Aes128Cbc::Decrypt(ByteView cipher, ByteView key, ByteView iv) { return Run(false, cipher, key, iv); }

}  // namespace crypto
