// The signed, encrypted request envelope, server side: checks the sign and the timestamp,
// unwraps the RSA-wrapped IV, decrypts the body; seals replies with the fixed response IV.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "backend/EnvelopeKeys.h"
#include "backend/ResultCode.h"
#include "backend/RsaPrivateKey.h"

namespace backend {

inline constexpr const char* kEnvelopeVersion = "s0514";

struct EnvelopeHeaders {
  std::string version;    // "s-encode-v1"
  std::string rsaIv;      // "s-encode-rsa"
  std::string sign;       // "s-encode-sign"
  std::string timestamp;  // "s-encode-timestamp"
};

struct Refusal {
  ResultCode code;
  std::string message;
};

class Envelope {
 public:
  // Throws std::runtime_error when a key has the wrong length or the private key is unusable.
  explicit Envelope(const EnvelopeKeys& keys);

  // The plaintext (JSON text) of a request whose body field `request_data` is `body`.
  std::variant<std::string, Refusal> Open(const EnvelopeHeaders& headers, std::string_view body, int64_t nowMs,
                                          int64_t windowMs) const;
  // Base64 of the reply JSON under the body key and the fixed response IV.
  std::string Seal(std::string_view json) const;

  // MD5 of signKey + body + signKey + timestamp + signKey, 32 upper-case hex digits.
  static std::string Sign(std::string_view signKey, std::string_view body, std::string_view timestamp);

 private:
  EnvelopeKeys keys_;
  RsaPrivateKey privateKey_;
};

}  // namespace backend
