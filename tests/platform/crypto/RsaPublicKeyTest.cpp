/*
 * Checks an RSA public key that is read from XML or from raw components and encrypts with PKCS#1
 * v1.5 padding. OpenSSL makes a key pair, its public half is written as XML and loaded into the
 * class, and the private half decrypts what the class encrypted. The remaining tests feed
 * malformed XML and unsuitable numbers, which must be refused when the key is loaded and not later
 * at encryption.
 */
#include "platform/crypto/RsaPublicKey.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"

namespace crypto {
namespace {

// Lets unique_ptr release the OpenSSL key even when an ASSERT leaves the test early.
struct PkeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
  void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

// OpenSSL allocates the number because bn starts as null, so it is freed here. BN_bn2bin writes
// big-endian bytes without leading zeros: 65537 becomes 01 00 01, which is "AQAB" in Base64.
std::string ParamBase64(EVP_PKEY* key, const char* name) {
  BIGNUM* bn = nullptr;
  EXPECT_EQ(EVP_PKEY_get_bn_param(key, name, &bn), 1);
  Bytes bytes(static_cast<size_t>(BN_num_bytes(bn)));
  BN_bn2bin(bn, bytes.data());
  BN_free(bn);
  return Base64::Encode(bytes);
}

// Writes only the modulus and the public exponent, so the class under test never sees the private
// part.
std::string ToXml(EVP_PKEY* key) {
  return "<RSAKeyValue><Modulus>" + ParamBase64(key, OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
         ParamBase64(key, OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
}

Bytes PrivateDecrypt(EVP_PKEY* key, const Bytes& cipher) {
  std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
  EXPECT_EQ(EVP_PKEY_decrypt_init(ctx.get()), 1);
  EXPECT_EQ(EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING), 1);
  // The first call, with no output buffer, only reports an upper bound, which is the 64 bytes of
  // the modulus here. The second call sets size to the real length, and without the resize the
  // result would keep unused bytes at its end.
  size_t size = 0;
  EXPECT_EQ(EVP_PKEY_decrypt(ctx.get(), nullptr, &size, cipher.data(), cipher.size()), 1);
  Bytes out(size);
  EXPECT_EQ(EVP_PKEY_decrypt(ctx.get(), out.data(), &size, cipher.data(), cipher.size()), 1);
  out.resize(size);
  return out;
}

// Google Test builds a new fixture for each test, so each test works with its own freshly
// generated pair.
class RsaPublicKeyTest : public ::testing::Test {
 protected:
  // 512 bits: the modulus size the account envelope's server key uses.
  PkeyPtr pair_{EVP_RSA_gen(512)};
};

TEST_F(RsaPublicKeyTest, OpenSslPrivateKeyDecryptsWhatWeEncrypt) {
  ASSERT_TRUE(pair_);
  auto key = RsaPublicKey::FromXml(ToXml(pair_.get()));
  ASSERT_TRUE(key) << key.error();
  EXPECT_EQ(key->size(), 64u);

  const Bytes iv = Utf8::ToBytes("0123456789abcdef");
  auto first = key->Encrypt(iv);
  auto second = key->Encrypt(iv);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->size(), 64u);
  EXPECT_NE(*first, *second);  // random padding
  EXPECT_EQ(PrivateDecrypt(pair_.get(), *first), iv);
  EXPECT_EQ(PrivateDecrypt(pair_.get(), *second), iv);
}

TEST_F(RsaPublicKeyTest, InputLimitIsKeySizeMinusEleven) {
  auto key = RsaPublicKey::FromXml(ToXml(pair_.get()));
  ASSERT_TRUE(key);
  // PKCS#1 v1.5 needs 11 bytes of the block: 00 02, at least eight random non-zero bytes and a
  // closing 00. A 64-byte key therefore takes 53 bytes, and 54 are refused.
  const Bytes atLimit(64 - 11, 0x42);
  auto ok = key->Encrypt(atLimit);
  ASSERT_TRUE(ok) << ok.error();
  EXPECT_EQ(PrivateDecrypt(pair_.get(), *ok), atLimit);
  EXPECT_FALSE(key->Encrypt(Bytes(64 - 10, 0x42)));
}

TEST_F(RsaPublicKeyTest, ToleratesWhitespaceBetweenElements) {
  std::string xml = ToXml(pair_.get());
  // Each position is searched for just before its insert, so the first insert cannot make the
  // second one land in the wrong place.
  xml.insert(xml.find("<Exponent>"), "\n  ");
  xml.insert(xml.find("<Modulus>"), "\n  ");
  EXPECT_TRUE(RsaPublicKey::FromXml("  " + xml + "\n"));
}

TEST_F(RsaPublicKeyTest, RejectsMalformedXml) {
  const std::string good = ToXml(pair_.get());
  // Runs up to the start of the exponent and so includes the closing Modulus tag.
  const std::string mod = good.substr(good.find("<Modulus>"), good.find("<Exponent>") - good.find("<Modulus>"));
  const std::string exp = "<Exponent>AQAB</Exponent>";
  // The cases reuse the valid modulus and exponent elements where they can, so that a refusal
  // comes from the one thing named beside it. "AAAA" is valid Base64 for three zero bytes and
  // fails on its value, not its encoding.
  const std::pair<std::string, const char*> cases[] = {
      {"", "empty"},
      {"<RSAKeyValue></RSAKeyValue>", "no elements"},
      {"<RSAKeyValue>" + mod + "</RSAKeyValue>", "no exponent"},
      {"<RSAKeyValue>" + exp + "</RSAKeyValue>", "no modulus"},
      {"<RSAKeyValue>" + mod + exp, "unclosed root"},
      {"<RSAKeyValue>" + mod + mod + exp + "</RSAKeyValue>", "two moduli"},
      {"<RSAKeyValue><Modulus>AQAB" + exp + "</RSAKeyValue>", "unclosed modulus"},
      {"<RSAKeyValue><Modulus>AQ!B</Modulus>" + exp + "</RSAKeyValue>", "bad base64"},
      {"<RSAKeyValue><Modulus></Modulus>" + exp + "</RSAKeyValue>", "empty modulus"},
      {"<RSAKeyValue><Modulus>AAAA</Modulus>" + exp + "</RSAKeyValue>", "zero modulus"},
      {"<Key>" + mod + exp + "</Key>", "wrong root"},
      {"<RSAKeyValue>" + mod + exp + "</RSAKeyValue><RSAKeyValue/>", "two roots"},
      {"<RSAKeyValue>" + mod + exp + "</RSAKeyValue>junk", "text after the root"},
      {"<RSAKeyValue><Modulus><b>AQAB</b></Modulus>" + exp + "</RSAKeyValue>", "element inside modulus"},
  };
  for (const auto& [xml, why] : cases) {
    auto key = RsaPublicKey::FromXml(xml);
    EXPECT_FALSE(key) << why;
  }
}

// The same number as in ParamBase64 but as raw bytes, so that the test can change single bytes.
Bytes ParamBytes(EVP_PKEY* key, const char* name) {
  BIGNUM* bn = nullptr;
  EXPECT_EQ(EVP_PKEY_get_bn_param(key, name, &bn), 1);
  Bytes bytes(static_cast<size_t>(BN_num_bytes(bn)));
  BN_bn2bin(bn, bytes.data());
  BN_free(bn);
  return bytes;
}

TEST_F(RsaPublicKeyTest, RefusesWeakKeysAndTakesOddExponentsFromThree) {
  const Bytes modulus = ParamBytes(pair_.get(), OSSL_PKEY_PARAM_RSA_N);
  Bytes evenModulus = modulus;
  // An RSA modulus is a product of odd primes, so clearing the lowest bit gives n - 1: same
  // length, but even.
  evenModulus.back() &= 0xFE;
  const Bytes shortModulus(modulus.begin() + 1, modulus.end());  // 504 bits
  // 64 bytes of FF are odd and at least as large as any 64-byte modulus, so only the comparison
  // with n can refuse this exponent.
  const Bytes allOnes(modulus.size(), 0xFF);
  struct Case {
    const char* why;
    Bytes n;
    Bytes e;
    bool accepted;
  };
  const Case cases[] = {
      {"e = 65537", modulus, {0x01, 0x00, 0x01}, true},
      {"e = 3", modulus, {0x03}, true},
      {"e = 1", modulus, {0x01}, false},
      {"e = 0", modulus, {0x00}, false},
      {"even e", modulus, {0x01, 0x00, 0x00}, false},
      {"e = 2", modulus, {0x02}, false},
      {"e not below n", modulus, allOnes, false},
      {"modulus 15", {0x0F}, {0x03}, false},
      {"504-bit modulus", shortModulus, {0x01, 0x00, 0x01}, false},
      {"even modulus", evenModulus, {0x01, 0x00, 0x01}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto key = RsaPublicKey::FromComponents(c.n, c.e);
    EXPECT_EQ(key.ok(), c.accepted) << key.error();
    // The same numbers go in through XML too, because both ways of making a key must accept and
    // refuse alike.
    auto fromXml = RsaPublicKey::FromXml("<RSAKeyValue><Modulus>" + Base64::Encode(c.n) + "</Modulus><Exponent>" +
                                         Base64::Encode(c.e) + "</Exponent></RSAKeyValue>");
    EXPECT_EQ(fromXml.ok(), c.accepted);
    if (!c.accepted) {
      // rfind with position 0 only matches at the start, so this is a prefix test on the message.
      EXPECT_EQ(fromXml.error().rfind("rsa: ", 0), 0u) << fromXml.error();
    }
  }
}

}  // namespace
}  // namespace crypto
