/*
 * Copies between text and bytes without changing or checking them. IsValid is the separate check:
 * it decodes each sequence and judges the code point that results.
 */
#include "platform/crypto/Utf8.h"

namespace crypto {

Bytes Utf8::ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string Utf8::ToString(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

bool Utf8::IsValid(ByteView bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t lead = bytes[i];
    size_t extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      // A continuation byte with no lead (0x80 to 0xBF) and bytes from 0xF8 up end here.
      return false;
    }
    // Checked before the loop so that bytes[i + k] stays in range when the input ends inside a
    // sequence.
    if (bytes.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const uint8_t c = bytes[i + k];
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point for each count of extra bytes. C0 80 decodes to 0 with one extra byte,
    // which is below 0x80 and so overlong.
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace crypto
