#include "platform/crypto/RsaPublicKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <optional>
#include <string>

#include "platform/crypto/Base64.h"

namespace crypto {
namespace {

struct BnFree {
  void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct BldFree {
  void operator()(OSSL_PARAM_BLD* bld) const { OSSL_PARAM_BLD_free(bld); }
};
struct ParamFree {
  void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsXmlSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsXmlSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The text between <tag> and </tag>, found exactly once in body; nullopt when absent or repeated.
std::optional<std::string_view> SingleElement(std::string_view body, std::string_view tag) {
  const std::string open = "<" + std::string(tag) + ">";
  const std::string close = "</" + std::string(tag) + ">";
  const size_t start = body.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t textStart = start + open.size();
  const size_t end = body.find(close, textStart);
  if (end == std::string_view::npos) return std::nullopt;
  if (body.find(open, textStart) != std::string_view::npos) return std::nullopt;
  const std::string_view text = body.substr(textStart, end - textStart);
  if (text.find('<') != std::string_view::npos) return std::nullopt;
  return Trim(text);
}

}  // namespace

void RsaPublicKey::KeyFree::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

Result<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
  using R = Result<RsaPublicKey>;
  constexpr std::string_view kOpen = "<RSAKeyValue>";
  constexpr std::string_view kClose = "</RSAKeyValue>";
  const std::string_view doc = Trim(xml);
  if (!doc.starts_with(kOpen) || !doc.ends_with(kClose) || doc.size() < kOpen.size() + kClose.size())
    return R::Fail("rsa: not an <RSAKeyValue> document");
  const std::string_view body = doc.substr(kOpen.size(), doc.size() - kOpen.size() - kClose.size());

  const auto modulusText = SingleElement(body, "Modulus");
  const auto exponentText = SingleElement(body, "Exponent");
  if (!modulusText || !exponentText) return R::Fail("rsa: need exactly one <Modulus> and one <Exponent>");
  auto modulus = Base64::Decode(*modulusText);
  if (!modulus) return R::Fail("rsa: modulus: " + modulus.error());
  auto exponent = Base64::Decode(*exponentText);
  if (!exponent) return R::Fail("rsa: exponent: " + exponent.error());
  return FromComponents(*modulus, *exponent);
}

Result<RsaPublicKey> RsaPublicKey::FromComponents(ByteView modulus, ByteView exponent) {
  using R = Result<RsaPublicKey>;
  if (modulus.empty() || exponent.empty()) return R::Fail("rsa: empty modulus or exponent");
  // The XML form holds big-endian unsigned integers.
  std::unique_ptr<BIGNUM, BnFree> n(BN_bin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr));
  std::unique_ptr<BIGNUM, BnFree> e(BN_bin2bn(exponent.data(), static_cast<int>(exponent.size()), nullptr));
  if (!n || !e || BN_is_zero(n.get()) || BN_is_zero(e.get())) return R::Fail("rsa: bad modulus or exponent");

  std::unique_ptr<OSSL_PARAM_BLD, BldFree> bld(OSSL_PARAM_BLD_new());
  if (!bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
      OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
    return R::Fail("rsa: parameter build failed");
  std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld.get()));
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) return R::Fail("rsa: key context failed");
  EVP_PKEY* key = nullptr;
  if (EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1 || key == nullptr)
    return R::Fail("rsa: key rejected");
  return R::Ok(RsaPublicKey(key));
}

size_t RsaPublicKey::size() const { return static_cast<size_t>(EVP_PKEY_get_size(key_.get())); }

Result<Bytes> RsaPublicKey::Encrypt(ByteView plain) const {
  const size_t limit = size() - kPkcs1Overhead;
  if (plain.size() > limit)
    return Result<Bytes>::Fail("rsa: input longer than " + std::to_string(limit) + " bytes");
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
    return Result<Bytes>::Fail("rsa: encrypt init failed");
  size_t outSize = 0;
  if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outSize, plain.data(), plain.size()) != 1)
    return Result<Bytes>::Fail("rsa: encrypt size query failed");
  Bytes out(outSize);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &outSize, plain.data(), plain.size()) != 1)
    return Result<Bytes>::Fail("rsa: encrypt failed");
  out.resize(outSize);
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace crypto
