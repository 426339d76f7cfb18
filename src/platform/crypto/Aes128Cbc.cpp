/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public methods go
 * through Run, which checks sizes, sets up the calling thread's context with the shared cipher,
 * then runs update and final. Failures come back as a failed Result, not as partial output.
 */
#include "platform/crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace crypto {
namespace {

struct CipherFree {
  void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Fetched once: an explicit fetch saves the provider look-up that EVP_aes_128_cbc() costs on every init.
const EVP_CIPHER* Cipher() {
  // Initialised once, even when threads race here. A failed fetch is kept as null too, so every
  // later Run reports an init failure.
  static const std::unique_ptr<EVP_CIPHER, CipherFree> cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
  return cipher.get();
}

// One context per thread, re-initialised by every call, so no state is shared across threads or calls.
EVP_CIPHER_CTX* ThreadContext() {
  thread_local const std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  return ctx.get();
}

Result<Bytes> Run(bool encrypt, ByteView input, ByteView key, ByteView iv) {
  if (key.size() != Aes128Cbc::kKeySize) return Result<Bytes>::Fail("aes: key must be 16 bytes");
  if (iv.size() != Aes128Cbc::kIvSize) return Result<Bytes>::Fail("aes: iv must be 16 bytes");
  // Empty ciphertext is refused because padding turns even an empty plaintext into one 16-byte
  // block.
  if (!encrypt && (input.empty() || input.size() % Aes128Cbc::kBlockSize != 0))
    return Result<Bytes>::Fail("aes: ciphertext is not a whole number of blocks");

  EVP_CIPHER_CTX* ctx = ThreadContext();
  const EVP_CIPHER* cipher = Cipher();
  if (ctx == nullptr || cipher == nullptr ||
      EVP_CipherInit_ex2(ctx, cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
    return Result<Bytes>::Fail("aes: cipher init failed");

  // One spare block leaves room for padding: 16 input bytes encrypt to 32, 20 also to 32.
  Bytes out(input.size() + Aes128Cbc::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx, out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return Result<Bytes>::Fail("aes: cipher update failed");
  int tail = 0;
  // On decryption the padding is checked only here, so the bytes already in out must not be
  // returned before this succeeds.
  if (EVP_CipherFinal_ex(ctx, out.data() + written, &tail) != 1)
    return Result<Bytes>::Fail(encrypt ? "aes: cipher final failed" : "aes: bad padding");
  out.resize(static_cast<size_t>(written) + static_cast<size_t>(tail));
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace

Result<Bytes> Aes128Cbc::Encrypt(ByteView plain, ByteView key, ByteView iv) { return Run(true, plain, key, iv); }

Result<Bytes> Aes128Cbc::Decrypt(ByteView cipher, ByteView key, ByteView iv) { return Run(false, cipher, key, iv); }

}  // namespace crypto
