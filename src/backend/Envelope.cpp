/*
 * Opens signed, encrypted requests and seals replies. The constructor checks the keys once, and
 * Open and Seal rely on that. Open checks version, presence, signature and time window before it
 * unwraps the IV with RSA and decrypts the body with AES, and it returns the plain text or the
 * first Refusal met. Seal uses the same AES key with the configured responseIv.
 */
#include "backend/Envelope.h"

#include <charconv>
#include <stdexcept>

#include "backend/Secrets.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Utf8.h"

namespace backend {

namespace {

RsaPrivateKey LoadKey(const EnvelopeKeys& keys) {
  if (keys.aesKey.size() != crypto::Aes128Cbc::kKeySize) throw std::runtime_error("envelope: aes_key is not 16 bytes");
  if (keys.responseIv.size() != crypto::Aes128Cbc::kIvSize)
    throw std::runtime_error("envelope: response_iv is not 16 bytes");
  if (keys.signKey.empty()) throw std::runtime_error("envelope: sign_key is empty");
  auto key = RsaPrivateKey::FromPem(keys.privateKeyPem);
  if (!key) throw std::runtime_error("envelope: " + key.error());
  return std::move(key).value();
}

std::optional<int64_t> ParseTimestamp(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: 12x stops before the end, and -5 parses but is refused as
  // negative.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

Refusal Broken(std::string message) { return Refusal{ResultCode::EnvelopeBroken, std::move(message)}; }

}  // namespace

Envelope::Envelope(const EnvelopeKeys& keys) : keys_(keys), privateKey_(LoadKey(keys)) {}

std::string Envelope::Sign(std::string_view signKey, std::string_view body, std::string_view timestamp) {
  std::string text;
  text.reserve(signKey.size() * 3 + body.size() + timestamp.size());
  // The key stands before, between and after the parts: key k, body b and timestamp 1 give kbk1k.
  text.append(signKey).append(body).append(signKey).append(timestamp).append(signKey);
  auto digest = crypto::Md5::Hash(text);
  return crypto::Hex::Upper(digest);
}

std::variant<std::string, Refusal> Envelope::Open(const EnvelopeHeaders& headers, std::string_view body, int64_t nowMs,
                                                  int64_t windowMs) const {
  if (headers.version != kEnvelopeVersion) return Broken("unknown envelope version");
  if (headers.rsaIv.empty() || headers.sign.empty() || headers.timestamp.empty() || body.empty())
    return Broken("envelope headers or body missing");

  std::string sign = headers.sign;
  // Sign returns upper-case hex, so a lower-case header is raised to match: 9af becomes 9AF.
  for (char& c : sign)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  // The signature covers the body and timestamp as received, so it is checked before either is
  // decoded or parsed.
  if (!Secrets::SameText(sign, Sign(keys_.signKey, body, headers.timestamp)))
    return Refusal{ResultCode::EnvelopeBadSign, "sign does not match"};

  auto stamp = ParseTimestamp(headers.timestamp);
  if (!stamp) return Broken("timestamp is not a number");
  int64_t skew = nowMs - *stamp;
  // The window reaches both ways and includes its edges: with windowMs 1000, a skew of 1000 or
  // -1000 passes and 1001 is stale.
  if (skew > windowMs || skew < -windowMs) return Refusal{ResultCode::EnvelopeStale, "timestamp out of window"};

  auto wrapped = crypto::Base64::Decode(headers.rsaIv);
  if (!wrapped) return Broken("s-encode-rsa is not Base64");
  auto iv = privateKey_.Decrypt(*wrapped);
  // The size check keeps a decrypted value of another length from reaching the AES call as an IV.
  if (!iv || iv->size() != crypto::Aes128Cbc::kIvSize) return Broken("request IV does not decrypt");

  auto cipher = crypto::Base64::Decode(body);
  if (!cipher) return Broken("request_data is not Base64");
  auto plain = crypto::Aes128Cbc::Decrypt(*cipher, crypto::Utf8::ToBytes(keys_.aesKey), *iv);
  if (!plain || !crypto::Utf8::IsValid(*plain)) return Broken("request_data does not decrypt");
  return crypto::Utf8::ToString(*plain);
}

std::string Envelope::Seal(std::string_view json) const {
  auto cipher = crypto::Aes128Cbc::Encrypt(crypto::Utf8::ToBytes(json), crypto::Utf8::ToBytes(keys_.aesKey),
                                           crypto::Utf8::ToBytes(keys_.responseIv));
  // Only a wrong key size fails, and the constructor refused that.
  return crypto::Base64::Encode(cipher.value());
}

}  // namespace backend
