/*
 * Checks that Base64 encodes with padding and that its decoder accepts nothing but the exact
 * standard form. Known vectors are run in both directions, longer byte runs go through encode and
 * decode, and a table of malformed texts must each give an error with a message.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Utf8.h"

namespace crypto {
namespace {

TEST(Base64Test, Rfc4648VectorsEncodeAndDecode) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(plain), encoded) << plain;
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded << ": " << decoded.error();
    EXPECT_EQ(Utf8::ToString(*decoded), plain);
  }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
  Bytes all(256);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(255 - i);
  // Steps of 37 give the lengths 0, 37, 74 and so on up to 222. As 37 leaves 1 when divided by 3,
  // the lengths pass through no, two and one padding characters.
  for (size_t len = 0; len <= all.size(); len += 37) {
    const Bytes part(all.begin(), all.begin() + static_cast<long>(len));
    auto decoded = Base64::Decode(Base64::Encode(part));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, part);
  }
}

TEST(Base64Test, StrictDecodeRejects) {
  // The NUL case passes its length, since a plain literal would end at the NUL. In "Zh==" the 'h'
  // is 33, binary 100001, and its low four bits belong to no byte, so they must be zero; "Zg=="
  // with 32 is the valid form.
  const std::pair<std::string, const char*> cases[] = {
      {"Zm9", "length not a multiple of 4"},
      {"Zm9vY", "length not a multiple of 4"},
      {"Zm9v\nYmFy", "embedded newline"},
      {"Zm9v YmE=", "embedded space"},
      {" Zm9v", "leading space"},
      {"Zm9v\r\n", "trailing CRLF"},
      {"Zm-v", "url-safe alphabet"},
      {"Zm9*", "foreign character"},
      {std::string("Zm\0v", 4), "NUL byte"},
      {"Zm8\xC3", "non-ASCII byte"},
      {"====", "only padding"},
      {"Z===", "three padding characters"},
      {"Zg=a", "padding before data"},
      {"Zg==Zm9v", "padding in the middle"},
      {"Zh==", "non-zero bits under two pads"},
      {"Zm9=", "non-zero bits under one pad"},
  };
  for (const auto& [text, why] : cases) {
    auto decoded = Base64::Decode(text);
    EXPECT_FALSE(decoded) << why;
    EXPECT_FALSE(decoded.error().empty()) << why;
  }
}

}  // namespace
}  // namespace crypto
