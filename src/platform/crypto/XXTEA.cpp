#include "platform/crypto/XXTEA.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"

namespace crypto {
namespace {

using Words = std::vector<uint32_t>;
constexpr uint32_t kDelta = 0x9E3779B9;

ByteView View(std::string_view text) {
  return ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

Words ToWords(ByteView data, bool includeLength) {
  const size_t n = (data.size() + 3) / 4;
  Words words(includeLength ? n + 1 : n, 0);
  for (size_t i = 0; i < data.size(); ++i) words[i >> 2] |= static_cast<uint32_t>(data[i]) << ((i & 3) << 3);
  if (includeLength) words[n] = static_cast<uint32_t>(data.size());
  return words;
}

std::array<uint32_t, 4> KeyWords(ByteView key) {
  const XXTEA::Key fixed = XXTEA::FixKey(key);
  std::array<uint32_t, 4> k{};
  for (size_t i = 0; i < fixed.size(); ++i) k[i >> 2] |= static_cast<uint32_t>(fixed[i]) << ((i & 3) << 3);
  return k;
}

uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const std::array<uint32_t, 4>& k) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void EncryptWords(Words& v, const std::array<uint32_t, 4>& k) {
  const size_t n = v.size();
  if (n < 2) return;
  uint32_t z = v[n - 1];
  uint32_t sum = 0;
  for (size_t cycles = 6 + 52 / n; cycles > 0; --cycles) {
    sum += kDelta;
    const uint32_t e = (sum >> 2) & 3;
    for (size_t p = 0; p < n - 1; ++p) z = v[p] += Mx(sum, v[p + 1], z, p, e, k);
    z = v[n - 1] += Mx(sum, v[0], z, n - 1, e, k);
  }
}

void DecryptWords(Words& v, const std::array<uint32_t, 4>& k) {
  const size_t n = v.size();
  if (n < 2) return;
  const size_t cycles = 6 + 52 / n;
  uint32_t y = v[0];
  // Counted rather than "until sum is 0" so the inverse is exact whatever the wrap-around.
  uint32_t sum = static_cast<uint32_t>(cycles) * kDelta;
  for (size_t c = cycles; c > 0; --c) {
    const uint32_t e = (sum >> 2) & 3;
    for (size_t p = n - 1; p > 0; --p) y = v[p] -= Mx(sum, y, v[p - 1], p, e, k);
    y = v[0] -= Mx(sum, y, v[n - 1], 0, e, k);
    sum -= kDelta;
  }
}

Bytes ToBytes(const Words& words) {
  Bytes out(words.size() * 4);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(words[i >> 2] >> ((i & 3) << 3));
  return out;
}

}  // namespace

XXTEA::Key XXTEA::FixKey(ByteView key) {
  Key fixed{};
  std::copy_n(key.begin(), std::min(key.size(), fixed.size()), fixed.begin());
  return fixed;
}

Bytes XXTEA::Encrypt(ByteView data, ByteView key) {
  if (data.empty()) return {};
  Words v = ToWords(data, true);
  EncryptWords(v, KeyWords(key));
  return ToBytes(v);
}

Bytes XXTEA::Encrypt(std::string_view data, ByteView key) { return Encrypt(View(data), key); }
Bytes XXTEA::Encrypt(ByteView data, std::string_view key) { return Encrypt(data, View(key)); }
Bytes XXTEA::Encrypt(std::string_view data, std::string_view key) { return Encrypt(View(data), View(key)); }

std::optional<Bytes> XXTEA::Decrypt(ByteView data, ByteView key) {
  if (data.empty()) return Bytes{};
  Words v = ToWords(data, false);
  DecryptWords(v, KeyWords(key));
  // The last word is the plain length; it must fit within the data words.
  const int64_t n = static_cast<int64_t>(v.size());
  const int64_t m = v.back();
  if (m < 4 * n - 7 || m > 4 * n - 4) return std::nullopt;
  Bytes out = ToBytes(v);
  out.resize(static_cast<size_t>(m));
  return out;
}

std::optional<Bytes> XXTEA::Decrypt(ByteView data, std::string_view key) { return Decrypt(data, View(key)); }

std::string XXTEA::EncryptToBase64String(ByteView data, ByteView key) {
  return Base64::Encode(Encrypt(data, key));
}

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
