/*
 * Checks that text and bytes convert both ways without change and that the validity check refuses
 * malformed UTF-8.
 */
#include "platform/crypto/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace crypto {
namespace {

TEST(Utf8Test, RoundTripKeepsMultiByteText) {
  const std::string text = "堡垒 keep ✓ 🏰";
  const Bytes bytes = Utf8::ToBytes(text);
  EXPECT_EQ(bytes.size(), text.size());
  EXPECT_EQ(Utf8::ToString(bytes), text);
  EXPECT_TRUE(Utf8::IsValid(bytes));
}

TEST(Utf8Test, IsValidRejectsMalformedSequences) {
  // ED A0 80 would decode to U+D800 and F4 90 80 80 to U+110000, one past the last code point. C0
  // AF is '/' written in two bytes instead of one.
  const std::pair<Bytes, const char*> cases[] = {
      {{0x80}, "lone continuation"},    {{0xC3}, "truncated two-byte"},     {{0xE2, 0x9C}, "truncated three-byte"},
      {{0xC0, 0xAF}, "overlong slash"}, {{0xED, 0xA0, 0x80}, "surrogate"},  {{0xF4, 0x90, 0x80, 0x80}, "past U+10FFFF"},
      {{0xFF}, "invalid lead"},         {{0xC3, 0x28}, "bad continuation"},
  };
  for (const auto& [bytes, why] : cases) EXPECT_FALSE(Utf8::IsValid(bytes)) << why;
}

}  // namespace
}  // namespace crypto
