/*
 * Converts between bytes and Base64 text. Encoding is left to OpenSSL, while decoding is done here
 * with a lookup table built at compile time, so that it can reject non-canonical text and name the
 * position of a bad character. Decode handles complete quads in a fast loop and a padded last quad
 * separately.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <array>

namespace crypto {
namespace {

constexpr uint8_t kInvalid = 0xFF;

// Entries outside the alphabet keep kInvalid, and '=' is one of them, so padding in the middle of
// the text fails like a foreign character.
constexpr std::array<uint8_t, 256> MakeDecodeTable() {
  std::array<uint8_t, 256> table{};
  table.fill(kInvalid);
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t i = 0; i < alphabet.size(); ++i) table[static_cast<uint8_t>(alphabet[i])] = static_cast<uint8_t>(i);
  return table;
}

constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(ByteView data) {
  if (data.empty()) return {};
  // EVP_EncodeBlock writes 4 bytes per 3 input bytes plus a terminating NUL.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
  // The returned count leaves out the NUL: 4 input bytes allocate 9 characters and keep 8.
  out.resize(static_cast<size_t>(written));
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<Bytes> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return Result<Bytes>::Fail("base64: length is not a multiple of 4");
  size_t padding = 0;
  // Non-empty text has at least 4 characters here, so looking at the second last is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const size_t dataChars = text.size() - padding;
  const auto at = [&text](size_t i) { return kDecode[static_cast<uint8_t>(text[i])]; };
  // Called only once a bad character is known to lie at or after from, so the scan stops on it.
  const auto invalidAt = [&](size_t from) {
    while (from < dataChars && at(from) != kInvalid) ++from;
    return Result<Bytes>::Fail("base64: invalid character at " + std::to_string(from));
  };

  Bytes out(text.size() / 4 * 3 - padding);
  uint8_t* o = out.data();
  // Whole quads first; a valid value is below 64, so one OR shows an invalid character.
  const size_t wholeQuads = padding == 0 ? text.size() / 4 : text.size() / 4 - 1;
  for (size_t q = 0; q < wholeQuads; ++q) {
    const size_t i = 4 * q;
    const uint8_t a = at(i), b = at(i + 1), c = at(i + 2), d = at(i + 3);
    if ((a | b | c | d) & 0xC0) return invalidAt(i);
    const uint32_t v = uint32_t{a} << 18 | uint32_t{b} << 12 | uint32_t{c} << 6 | d;
    o[0] = static_cast<uint8_t>(v >> 16);
    o[1] = static_cast<uint8_t>(v >> 8);
    o[2] = static_cast<uint8_t>(v);
    o += 3;
  }
  if (padding == 0) return Result<Bytes>::Ok(std::move(out));

  // The padded quad: 2 or 3 data characters whose leftover bits must be zero in a canonical encoding.
  const size_t i = 4 * wholeQuads;
  // Collects 6 bits per character, 12 or 18 in total. "QQ==" gives 16 << 6 | 16 = 1040; its low 4
  // bits are zero and 1040 >> 4 is 65, 'A'. "QR==" gives 1041 and is refused.
  uint32_t v = 0;
  for (size_t k = i; k < dataChars; ++k) {
    if (at(k) == kInvalid) return invalidAt(k);
    v = v << 6 | at(k);
  }
  if (padding == 2) {
    if (v & 0xF) return Result<Bytes>::Fail("base64: non-zero padding bits");
    o[0] = static_cast<uint8_t>(v >> 4);
  } else {
    // Three characters carry 18 bits for 2 bytes, leaving 2 over: "QUI=" gives 66824, which
    // decodes to 65 and 66, "AB".
    if (v & 0x3) return Result<Bytes>::Fail("base64: non-zero padding bits");
    o[0] = static_cast<uint8_t>(v >> 10);
    o[1] = static_cast<uint8_t>(v >> 2);
  }
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace crypto
