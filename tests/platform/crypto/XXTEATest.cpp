/*
 * Checks XXTEA encryption in which the plain text is packed into 4-byte words and its length is
 * added as one more word. That length word is what decryption uses to cut off the fill bytes and
 * to notice a wrong key, so several tests aim at it. Known ciphertexts fix the layout, round trips
 * cover the short lengths, and the text and Base64 forms are checked last.
 */
#include "platform/crypto/XXTEA.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/crypto/Hex.h"
#include "platform/crypto/Utf8.h"

namespace crypto {
namespace {

Bytes B(std::string_view text) { return Utf8::ToBytes(text); }

TEST(XXTEATest, KnownAnswers) {
  // Computed by an independent implementation of the same block cipher and length-word layout.
  EXPECT_EQ(Hex::Lower(XXTEA::Encrypt("ui/common", "0123456789abcdef")), "a7a9fcd6ba04f3fcc70d7c1912de12de");
  const Bytes one = XXTEA::Encrypt("A", "key");
  EXPECT_EQ(one.size(), 8u);  // one data word plus the length word
  EXPECT_EQ(Hex::Lower(one), "94020e2a161163a8");
}

// Three data words "abcdefghijkl" and a chosen length word, encrypted as raw words under "k":
// the length must leave between 1 and 4 bytes in the last data word.
TEST(XXTEATest, LengthWordMustFitTheDataWords) {
  // The 16 cipher bytes hold three data words and the length word, so lengths 9 to 12 are valid. 8
  // would need only two data words and 13 would need a fourth. A refusal is nullopt, not a
  // shortened text.
  const struct {
    const char* cipherHex;
    std::optional<std::string> plain;
  } cases[] = {
      {"eaf5b8f345ba003eca21ab1d711c6c70", std::nullopt},    // 8: a whole word unused
      {"ccbb7883dc4b7519e5e0259852062468", "abcdefghi"},     // 9
      {"99ac13b20d3d418eed1c979a06c4a9b7", "abcdefghijkl"},  // 12
      {"deaf32f35ecfaf4c1070f295e76f4fa6", std::nullopt},    // 13: past the data
  };
  for (const auto& c : cases) {
    Bytes cipher;
    const std::string hex = c.cipherHex;
    for (size_t i = 0; i < hex.size(); i += 2)
      cipher.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    EXPECT_EQ(XXTEA::DecryptToString(cipher, "k"), c.plain) << c.cipherHex;
  }
}

TEST(XXTEATest, RoundTripsEveryShortLength) {
  const Bytes key = B("a key of 16 byte");
  for (size_t len = 1; len <= 33; ++len) {
    Bytes plain(len);
    // Mixing in len makes the content differ between lengths as well as between positions.
    for (size_t i = 0; i < len; ++i) plain[i] = static_cast<uint8_t>(i * 37 + len);
    const Bytes cipher = XXTEA::Encrypt(plain, key);
    // The length is rounded up to whole words and one word is added: 4 bytes give 8, 5 bytes give
    // 12 and 33 bytes give 40.
    EXPECT_EQ(cipher.size(), 4 * ((len + 3) / 4 + 1)) << len;
    const auto back = XXTEA::Decrypt(cipher, key);
    ASSERT_TRUE(back) << len;
    EXPECT_EQ(*back, plain) << len;
  }
}

TEST(XXTEATest, WrongKeyFailsTheLengthCheck) {
  const Bytes cipher = XXTEA::Encrypt("x", "right key");
  for (int i = 0; i < 200; ++i) {
    // There is no checksum. A wrong key turns the length word into a practically random 32-bit
    // number, and with one data word only 1 to 4 would pass. Longer data has the same small window
    // of four values.
    EXPECT_FALSE(XXTEA::Decrypt(cipher, "wrong key " + std::to_string(i))) << i;
  }
}

TEST(XXTEATest, KeyIsCutOrZeroFilledToSixteenBytes) {
  const Bytes data = B("bundle/name");
  const Bytes long20 = B("0123456789abcdefWXYZ");
  // Bytes after the sixteenth have no effect, so both keys encrypt alike.
  EXPECT_EQ(XXTEA::Encrypt(data, long20), XXTEA::Encrypt(data, B("0123456789abcdef")));
  Bytes padded = B("short");
  padded.resize(16, 0);
  EXPECT_EQ(XXTEA::Encrypt(data, B("short")), XXTEA::Encrypt(data, padded));
  // Guards against a short key being ignored: one changed letter must change the result.
  EXPECT_NE(XXTEA::Encrypt(data, B("short")), XXTEA::Encrypt(data, B("shorT")));
}

TEST(XXTEATest, EmptyInputIsReturnedUnchanged) {
  EXPECT_TRUE(XXTEA::Encrypt(Bytes{}, "k").empty());
  const auto plain = XXTEA::Decrypt(Bytes{}, "k");
  // Empty input must give an empty value, which is different from the nullopt of a failed
  // decryption.
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->empty());
}

TEST(XXTEATest, Base64AndTextForms) {
  const std::string b64 = XXTEA::EncryptToBase64String("城堡 keep", "k");
  EXPECT_EQ(XXTEA::DecryptBase64StringToString(b64, "k"), "城堡 keep");
  EXPECT_EQ(XXTEA::DecryptToString(XXTEA::Encrypt("abc", "k"), "k"), "abc");
  // The Base64 step is strict, so even a trailing newline makes the whole call fail.
  EXPECT_FALSE(XXTEA::DecryptBase64StringToString(b64 + "\n", "k"));
  EXPECT_FALSE(XXTEA::DecryptBase64String("not base64!", "k"));
}

}  // namespace
}  // namespace crypto
