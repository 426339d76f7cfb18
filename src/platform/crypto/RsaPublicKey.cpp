/*
 * Builds an OpenSSL public key from XML or from raw big-endian numbers, and encrypts short inputs
 * with it. FromXml only parses and decodes, then hands over to FromComponents, so the checks on
 * modulus and exponent hold for both ways in. Failures come back as a Result whose message starts
 * with "rsa:". OpenSSL objects sit in unique_ptrs with the deleters below, so an early return
 * frees whatever was made so far.
 */
#include "platform/crypto/RsaPublicKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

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

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = s.find_first_not_of(kSpace);
  // Without this return an all-whitespace text would call substr with npos, which throws.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// The text of the one child element `name` of `root`; nullopt when absent, repeated or not plain text.
std::optional<std::string_view> SingleElement(const pugi::xml_node& root, const char* name) {
  const pugi::xml_node element = root.child(name);
  // next_sibling(name) looks for a later element of the same name, which is how a repeat is
  // noticed.
  if (!element || element.next_sibling(name)) return std::nullopt;
  // A nested element or a CDATA section is refused here. An element with no children passes and
  // yields empty text.
  for (const pugi::xml_node& part : element.children()) {
    if (part.type() != pugi::node_pcdata) return std::nullopt;
  }
  // The view can point into the parsed document, so it must not outlive the xml_document in
  // FromXml.
  return Trim(element.text().get());
}

}  // namespace

// Defined out of line because EVP_PKEY_free comes from openssl/evp.h, while the header includes
// only the OpenSSL type names.
void RsaPublicKey::KeyFree::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

Result<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
  using R = Result<RsaPublicKey>;
  pugi::xml_document doc;
  // As a fragment, so that text beside the root is kept and can be refused.
  if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
    return R::Fail("rsa: not an <RSAKeyValue> document");
  // Default parsing drops an XML declaration and comments, so the root is the first node even when
  // they come before it. A sibling that remains, such as stray text or a second element, makes the
  // document invalid.
  const pugi::xml_node root = doc.first_child();
  if (!root || root.next_sibling() || root.type() != pugi::node_element ||
      std::string_view(root.name()) != "RSAKeyValue")
    return R::Fail("rsa: not an <RSAKeyValue> document");

  const auto modulusText = SingleElement(root, "Modulus");
  const auto exponentText = SingleElement(root, "Exponent");
  if (!modulusText || !exponentText) return R::Fail("rsa: need exactly one <Modulus> and one <Exponent>");
  auto modulus = Base64::Decode(*modulusText);
  if (!modulus) return R::Fail("rsa: modulus: " + modulus.error());
  auto exponent = Base64::Decode(*exponentText);
  if (!exponent) return R::Fail("rsa: exponent: " + exponent.error());
  return FromComponents(*modulus, *exponent);
}

Result<RsaPublicKey> RsaPublicKey::FromComponents(ByteView modulus, ByteView exponent) {
  using R = Result<RsaPublicKey>;
  // BN_bin2bn would turn empty input into the number zero, so it gets its own message here.
  if (modulus.empty() || exponent.empty()) return R::Fail("rsa: empty modulus or exponent");
  // The XML form holds big-endian unsigned integers.
  std::unique_ptr<BIGNUM, BnFree> n(BN_bin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr));
  std::unique_ptr<BIGNUM, BnFree> e(BN_bin2bn(exponent.data(), static_cast<int>(exponent.size()), nullptr));
  if (!n || !e) return R::Fail("rsa: bad modulus or exponent");
  // Anything weaker encrypts to something an eavesdropper can read back (e = 1 leaves the plain text in place).
  if (BN_num_bits(n.get()) < static_cast<int>(kMinModulusBits) || !BN_is_odd(n.get()))
    return R::Fail("rsa: modulus must be odd and at least " + std::to_string(kMinModulusBits) + " bits");
  // Zero counts as even and fails the first test, so the smallest exponent that passes is 3.
  if (!BN_is_odd(e.get()) || BN_is_one(e.get()) || BN_cmp(e.get(), n.get()) >= 0)
    return R::Fail("rsa: exponent must be odd, at least 3 and below the modulus");

  // The builder refers to n and e without copying them, so both must stay alive until
  // OSSL_PARAM_BLD_to_param has run.
  std::unique_ptr<OSSL_PARAM_BLD, BldFree> bld(OSSL_PARAM_BLD_new());
  if (!bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
      OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
    return R::Fail("rsa: parameter build failed");
  std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld.get()));
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) return R::Fail("rsa: key context failed");
  // A raw pointer until RsaPublicKey takes ownership below; a return added between the successful
  // import and that line would leak the key.
  EVP_PKEY* key = nullptr;
  if (EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1 || key == nullptr)
    return R::Fail("rsa: key rejected");
  return R::Ok(RsaPublicKey(key));
}

size_t RsaPublicKey::size() const { return static_cast<size_t>(EVP_PKEY_get_size(key_.get())); }

Result<Bytes> RsaPublicKey::Encrypt(ByteView plain) const {
  const size_t keySize = size();
  // PKCS#1 v1.5 padding takes at least 11 bytes of the block: a 2048-bit key has 256 bytes and
  // accepts at most 245. The comparison keeps the unsigned subtraction from wrapping.
  const size_t limit = keySize > kPkcs1Overhead ? keySize - kPkcs1Overhead : 0;
  if (plain.size() > limit) return Result<Bytes>::Fail("rsa: input longer than " + std::to_string(limit) + " bytes");
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  // The padding mode can be set only after the context is initialised for encryption, so the order
  // of these calls matters.
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
    return Result<Bytes>::Fail("rsa: encrypt init failed");
  size_t outSize = 0;
  // With a null output buffer OpenSSL encrypts nothing and only reports how much room is needed.
  if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outSize, plain.data(), plain.size()) != 1)
    return Result<Bytes>::Fail("rsa: encrypt size query failed");
  Bytes out(outSize);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &outSize, plain.data(), plain.size()) != 1)
    return Result<Bytes>::Fail("rsa: encrypt failed");
  // The second call replaced outSize with the number of bytes written, so the buffer is cut to
  // that rather than to the queried maximum.
  out.resize(outSize);
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace crypto
