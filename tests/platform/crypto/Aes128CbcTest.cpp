/*
 * Checks AES-128 in CBC mode with PKCS#7 padding against a published vector, by round trips around
 * the block size, and with input that must be refused. The tests share the key, IV and texts
 * below, which are decoded from hex once at start-up. Results are tested for success before they
 * are dereferenced, and a failed one carries an error text.
 */
#include "platform/crypto/Aes128Cbc.h"

#include <gtest/gtest.h>

#include <string>

namespace crypto {
namespace {

// Takes two digits at a time; an odd last digit would be dropped without notice.
Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// NIST SP 800-38A, F.2.1 CBC-AES128.
const Bytes kKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes kCipher = FromHex(
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

TEST(Aes128CbcTest, NistVectorThenOneFullPaddingBlock) {
  auto cipher = Aes128Cbc::Encrypt(kPlain, kKey, kIv);
  ASSERT_TRUE(cipher) << cipher.error();
  // The 64 bytes of plain text fill four blocks exactly, so PKCS#7 adds a whole fifth block and
  // the result has 80 bytes. Only the first 64 can be compared with the vector, which has no
  // padding.
  ASSERT_EQ(cipher->size(), kCipher.size() + Aes128Cbc::kBlockSize);
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + static_cast<long>(kCipher.size())), kCipher);

  auto plain = Aes128Cbc::Decrypt(*cipher, kKey, kIv);
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_EQ(*plain, kPlain);
}

TEST(Aes128CbcTest, PaddingLengthsRoundTrip) {
  for (size_t len : {0u, 1u, 15u, 16u, 17u, 31u}) {
    const Bytes plain(len, 0x5a);
    auto cipher = Aes128Cbc::Encrypt(plain, kKey, kIv);
    ASSERT_TRUE(cipher);
    // There is at least one byte of padding: 15 bytes give 16, while 16 bytes give 32.
    EXPECT_EQ(cipher->size(), (len / 16 + 1) * 16) << len;
    auto back = Aes128Cbc::Decrypt(*cipher, kKey, kIv);
    ASSERT_TRUE(back) << len;
    EXPECT_EQ(*back, plain);
  }
}

TEST(Aes128CbcTest, RejectsBadInput) {
  auto good = Aes128Cbc::Encrypt(Bytes{1, 2, 3}, kKey, kIv);
  ASSERT_TRUE(good);
  Bytes tamperedPad = *good;
  tamperedPad.back() ^= 0x01;  // the last block carries the padding; flipping it breaks PKCS#7
  // The raw NIST ciphertext decrypts to a block ending in 0x10 without fifteen more 0x10s.
  const Bytes unpadded = kCipher;
  const Bytes shortKey(15, 0), longIv(17, 0);

  EXPECT_FALSE(Aes128Cbc::Encrypt(kPlain, shortKey, kIv));
  EXPECT_FALSE(Aes128Cbc::Encrypt(kPlain, kKey, longIv));
  EXPECT_FALSE(Aes128Cbc::Decrypt(*good, shortKey, kIv));
  EXPECT_FALSE(Aes128Cbc::Decrypt(*good, kKey, longIv));
  EXPECT_FALSE(Aes128Cbc::Decrypt(Bytes{}, kKey, kIv));
  // One byte less leaves 15, which is not a whole number of blocks.
  EXPECT_FALSE(Aes128Cbc::Decrypt(Bytes(good->begin(), good->end() - 1), kKey, kIv));
  EXPECT_FALSE(Aes128Cbc::Decrypt(unpadded, kKey, kIv));
  auto tampered = Aes128Cbc::Decrypt(tamperedPad, kKey, kIv);
  EXPECT_FALSE(tampered);
  EXPECT_EQ(tampered.error(), "aes: bad padding");
}

}  // namespace
}  // namespace crypto
