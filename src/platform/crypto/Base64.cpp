#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <array>

namespace crypto {
namespace {

constexpr uint8_t kInvalid = 0xFF;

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
  out.resize(static_cast<size_t>(written));
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<Bytes> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return Result<Bytes>::Fail("base64: length is not a multiple of 4");
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  const size_t dataChars = text.size() - padding;

  Bytes out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (size_t i = 0; i < dataChars; ++i) {
    const uint8_t v = kDecode[static_cast<uint8_t>(text[i])];
    if (v == kInvalid) return Result<Bytes>::Fail("base64: invalid character at " + std::to_string(i));
    acc = (acc << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
      acc &= (1u << bits) - 1;
    }
  }
  // Leftover bits belong to the padding and must be zero in a canonical encoding.
  if (acc != 0) return Result<Bytes>::Fail("base64: non-zero padding bits");
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace crypto
