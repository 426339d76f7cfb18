// The client side of the envelope, built from the same crypto pieces the game uses, so the
// tests speak to the server exactly as the client does.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "backend/Envelope.h"
#include "backend/EnvelopeKeys.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/RsaPublicKey.h"
#include "platform/crypto/Utf8.h"

namespace backend::test {

struct SealedRequest {
  httplib::Headers headers;
  std::string body64;     // the Base64 body (what the sign covers)
  std::string timestamp;  // decimal milliseconds
  std::string sign;

  // The form body as posted: request_data=<url-escaped Base64>.
  std::string Form() const { return "request_data=" + httplib::detail::encode_query_param(body64); }
  httplib::Headers Headers() const {
    httplib::Headers all = headers;
    all.emplace("s-encode-sign", sign);
    all.emplace("s-encode-timestamp", timestamp);
    return all;
  }
};

inline SealedRequest Seal(const EnvelopeKeys& keys, const nlohmann::ordered_json& parameters, int64_t timestampMs,
                          const std::string& iv = "Ab3dEf6hIj9kLm2n") {
  auto publicKey = crypto::RsaPublicKey::FromXml(keys.publicKeyXml);
  auto body = crypto::Aes128Cbc::Encrypt(crypto::Utf8::ToBytes(parameters.dump()), crypto::Utf8::ToBytes(keys.aesKey),
                                         crypto::Utf8::ToBytes(iv));
  auto wrapped = publicKey.value().Encrypt(crypto::Utf8::ToBytes(iv));
  SealedRequest request;
  request.body64 = crypto::Base64::Encode(body.value());
  request.timestamp = std::to_string(timestampMs);
  request.sign = Envelope::Sign(keys.signKey, request.body64, request.timestamp);
  request.headers = {
      {"s-encode-v1", "s0514"}, {"s-encode-rsa", crypto::Base64::Encode(wrapped.value())}, {"REQ_POST_ID", "0"}};
  return request;
}

// The plaintext of a sealed reply's `data` (decrypted with the fixed response IV), or "" when
// it does not decrypt.
inline std::string OpenReply(const EnvelopeKeys& keys, const std::string& data) {
  auto cipher = crypto::Base64::Decode(data);
  if (!cipher) return {};
  auto plain =
      crypto::Aes128Cbc::Decrypt(*cipher, crypto::Utf8::ToBytes(keys.aesKey), crypto::Utf8::ToBytes(keys.responseIv));
  return plain ? crypto::Utf8::ToString(*plain) : std::string();
}

}  // namespace backend::test
