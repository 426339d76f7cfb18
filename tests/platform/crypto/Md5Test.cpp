/*
 * Checks MD5 digests against known answers, for text and for bytes, and the hex digits they are
 * written in.
 */
#include "platform/crypto/Md5.h"

#include <gtest/gtest.h>

#include "platform/crypto/Hex.h"

namespace crypto {
namespace {

TEST(Md5Test, KnownAnswers) {
  EXPECT_EQ(Md5::HexLower(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5::HexLower(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
  const Bytes abc{'a', 'b', 'c'};
  EXPECT_EQ(Md5::HexLower(abc), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5Test, HexDigitsAndCase) {
  // 0x00 and 0x0f show that a leading zero digit is kept.
  const Bytes bytes{0x00, 0x0f, 0xa5, 0xff};
  EXPECT_EQ(Hex::Lower(bytes), "000fa5ff");
  EXPECT_EQ(Hex::Upper(bytes), "000FA5FF");
}

}  // namespace
}  // namespace crypto
