/*
 * Encrypts and decrypts byte arrays with XXTEA, in place in the output buffer. Encrypt pads the
 * data with zeros to whole words, adds a word with the length and scrambles the lot; Decrypt
 * undoes the rounds and uses that word both to cut the padding and to reject a result that cannot
 * be right. The string and Base64 overloads convert their arguments and end in the two ByteView
 * forms. Keys of other lengths are first brought to 16 bytes by FixKey.
 */
#include "platform/crypto/XXTEA.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"

namespace crypto {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
using KeyWords = std::array<uint32_t, 4>;

// Copies nothing, so the text must outlive the view; the callers here use it only for the length
// of one call.
ByteView View(std::string_view text) { return ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

// The cipher works on little-endian words held in place in the output bytes: no word buffer.
uint32_t Load(const uint8_t* p) {
  // Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more cannot reach
  // an int's sign bit. Bytes 78 56 34 12 load as 0x12345678.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void Store(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

KeyWords ToKeyWords(ByteView key) {
  const XXTEA::Key fixed = XXTEA::FixKey(key);
  return {Load(&fixed[0]), Load(&fixed[4]), Load(&fixed[8]), Load(&fixed[12])};
}

// The mixing term that both directions share: y is the word after position p and z the one before
// it. Both p & 3 and e lie in 0 to 3, so their XOR is a valid key index. The arithmetic wraps
// modulo 2^32, which lets DecryptWords subtract exactly what was added.
uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const KeyWords& k) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// `v` holds n = size / 4 words.
void EncryptWords(uint8_t* v, size_t n, const KeyWords& k) {
  if (n < 2) return;
  // The words form a ring, so the one before word 0 is the last.
  uint32_t z = Load(v + 4 * (n - 1));
  uint32_t sum = 0;
  // Short data gets more rounds: n = 2 gives 32, and from n = 53 on the division yields 0 and
  // leaves 6.
  for (size_t cycles = 6 + 52 / n; cycles > 0; --cycles) {
    sum += kDelta;
    const uint32_t e = (sum >> 2) & 3;
    uint32_t y = 0;
    for (size_t p = 0; p < n - 1; ++p) {
      y = Load(v + 4 * (p + 1));
      z = Load(v + 4 * p) + Mx(sum, y, z, p, e, k);
      Store(v + 4 * p, z);
    }
    // Word 0 already holds this round's new value here; decryption depends on that and undoes the
    // last word first.
    y = Load(v);
    z = Load(v + 4 * (n - 1)) + Mx(sum, y, z, n - 1, e, k);
    Store(v + 4 * (n - 1), z);
  }
}

void DecryptWords(uint8_t* v, size_t n, const KeyWords& k) {
  // Input of one to four bytes gives a single word, which passes through unchanged to the length
  // check in Decrypt.
  if (n < 2) return;
  const size_t cycles = 6 + 52 / n;
  uint32_t y = Load(v);
  // Counted rather than "until sum is 0" so the inverse is exact whatever the wrap-around.
  uint32_t sum = static_cast<uint32_t>(cycles) * kDelta;
  for (size_t c = cycles; c > 0; --c) {
    const uint32_t e = (sum >> 2) & 3;
    // Runs downwards so that the word before p still has its encrypted value and the word after it
    // is already restored, the same pair encryption saw. Going upwards would mix in the wrong
    // neighbours.
    for (size_t p = n - 1; p > 0; --p) {
      y = Load(v + 4 * p) - Mx(sum, y, Load(v + 4 * (p - 1)), p, e, k);
      Store(v + 4 * p, y);
    }
    y = Load(v) - Mx(sum, y, Load(v + 4 * (n - 1)), 0, e, k);
    Store(v, y);
    sum -= kDelta;
  }
}

}  // namespace

XXTEA::Key XXTEA::FixKey(ByteView key) {
  Key fixed{};
  std::copy_n(key.begin(), std::min(key.size(), fixed.size()), fixed.begin());
  return fixed;
}

Bytes XXTEA::Encrypt(ByteView data, ByteView key) {
  if (data.empty()) return {};
  // Data words rounded up, plus one for the length: 5 bytes need 2 + 1 = 3 words, so 12 bytes come
  // out. The vector starts zeroed, which supplies the padding.
  const size_t n = (data.size() + 3) / 4 + 1;
  Bytes out(4 * n);
  std::copy(data.begin(), data.end(), out.begin());
  Store(out.data() + 4 * (n - 1), static_cast<uint32_t>(data.size()));
  EncryptWords(out.data(), n, ToKeyWords(key));
  return out;
}

Bytes XXTEA::Encrypt(std::string_view data, ByteView key) { return Encrypt(View(data), key); }
Bytes XXTEA::Encrypt(ByteView data, std::string_view key) { return Encrypt(data, View(key)); }
Bytes XXTEA::Encrypt(std::string_view data, std::string_view key) { return Encrypt(View(data), View(key)); }

std::optional<Bytes> XXTEA::Decrypt(ByteView data, ByteView key) {
  // Encrypt adds no length word to empty data, so empty input is the one case without a check.
  if (data.empty()) return Bytes{};
  const size_t n = (data.size() + 3) / 4;
  Bytes out(4 * n);
  std::copy(data.begin(), data.end(), out.begin());
  DecryptWords(out.data(), n, ToKeyWords(key));
  // The last word is the plain length; it must fit within the data words.
  const int64_t words = static_cast<int64_t>(n);
  // Signed 64-bit, because the lower bound below is negative for a single word and would wrap if
  // unsigned.
  const int64_t m = Load(out.data() + 4 * (n - 1));
  // With n = 3 there are 8 data bytes, so only lengths 5 to 8 fit; a shorter text would have used
  // fewer words.
  if (m < 4 * words - 7 || m > 4 * words - 4) return std::nullopt;
  out.resize(static_cast<size_t>(m));
  return out;
}

std::optional<Bytes> XXTEA::Decrypt(ByteView data, std::string_view key) { return Decrypt(data, View(key)); }

std::string XXTEA::EncryptToBase64String(ByteView data, ByteView key) { return Base64::Encode(Encrypt(data, key)); }

std::string XXTEA::EncryptToBase64String(std::string_view data, std::string_view key) {
  return EncryptToBase64String(View(data), View(key));
}

std::optional<Bytes> XXTEA::DecryptBase64String(std::string_view data, ByteView key) {
  auto decoded = Base64::Decode(data);
  if (!decoded) return std::nullopt;
  return Decrypt(*decoded, key);
}

std::optional<Bytes> XXTEA::DecryptBase64String(std::string_view data, std::string_view key) {
  return DecryptBase64String(data, View(key));
}

std::optional<std::string> XXTEA::DecryptToString(ByteView data, ByteView key) {
  auto plain = Decrypt(data, key);
  if (!plain) return std::nullopt;
  // The bytes become the string as they are; passing the length check does not prove they are
  // UTF-8.
  return Utf8::ToString(*plain);
}

std::optional<std::string> XXTEA::DecryptToString(ByteView data, std::string_view key) {
  return DecryptToString(data, View(key));
}

std::optional<std::string> XXTEA::DecryptBase64StringToString(std::string_view data, ByteView key) {
  auto plain = DecryptBase64String(data, key);
  if (!plain) return std::nullopt;
  return Utf8::ToString(*plain);
}

std::optional<std::string> XXTEA::DecryptBase64StringToString(std::string_view data, std::string_view key) {
  return DecryptBase64StringToString(data, View(key));
}

}  // namespace crypto
