// The encrypted request envelope of the payment and cloud-data endpoints. A request's JSON is
// AES-encrypted under the built-in key with a fresh IV; the IV travels RSA-encrypted under the
// server's public key; an MD5 sign over the body and the time stamp binds them. The reply is an
// ApiResp whose data is AES-encrypted under the fixed response IV.
//   NetClient::PostWithUrl<LoadGameData>(url, {{"userId", id}}, [](bool ok, LoadGameData data) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "account/ReplyDecoder.h"

namespace account {

// The envelope's reply.
struct ApiResp {
  std::string data;
  int64_t code = 0;
  std::string message;
  std::string description;
  int64_t timestamp = 0;
};

void from_json(const nlohmann::json& j, ApiResp& r);

class NetClient {
 public:
  using Parameters = nlohmann::ordered_json;
  static constexpr float kTimeoutSeconds = 30;
  static constexpr const char* kVersionHeader = "s-encode-v1";
  static constexpr const char* kVersionValue = "s0514";
  static constexpr const char* kRsaHeader = "s-encode-rsa";
  static constexpr const char* kSignHeader = "s-encode-sign";
  static constexpr const char* kTimestampHeader = "s-encode-timestamp";
  static constexpr const char* kPostIdHeader = "REQ_POST_ID";

  // What one request carries besides its address.
  struct Envelope {
    std::string body;       // Base64 of the AES ciphertext
    std::string rsaEncKey;  // Base64 of the RSA-encrypted IV
    std::string sign;
    std::string timestamp;
  };

  // Calls back (true, reply) on a code-200 reply whose data decrypts and decodes as T; else
  // (false, T{}) with a log line.
  template <class T>
  static void PostWithUrl(const std::string& url, const Parameters& parameters, std::function<void(bool, T)> callback);
  // UTC milliseconds since the epoch.
  static int64_t LocalTimeSpan();
  // JSON text decoded as T.
  template <class T>
  static std::optional<T> Covert(const std::string& text) {
    std::string why;
    const auto json = ReplyDecoder::Parse(text, &why);
    if (!json) return std::nullopt;
    return ReplyDecoder::DecodeAs<T>(*json);
  }

  // The envelope of `json` with a fresh IV; no value when the settings' keys are unusable.
  static std::optional<Envelope> Seal(const std::string& json, std::string* why);
  // MD5 of signKey + body + signKey + timestamp + signKey, upper-case hex.
  static std::string Sign(const std::string& body, const std::string& timestamp);
  // The form body carrying the envelope's body.
  static std::string FormBody(const std::string& body);
  // The decrypted data of a reply text, or no value after logging why (empty reply, no
  // ApiResp, a code other than 200, data that does not decrypt).
  static std::optional<std::string> OpenReply(const std::string& url, const std::string& text);

 private:
  static void PostRaw(const std::string& url, const Parameters& parameters,
                      std::function<void(std::optional<std::string>)> onPlain);
  static void LogDecodeFailure(const std::string& url);
};

template <class T>
void NetClient::PostWithUrl(const std::string& url, const Parameters& parameters,
                            std::function<void(bool, T)> callback) {
  PostRaw(url, parameters, [url, callback = std::move(callback)](std::optional<std::string> plain) {
    if (!callback) return;
    if (!plain) return callback(false, T{});
    auto result = Covert<T>(*plain);
    if (!result) {
      LogDecodeFailure(url);
      return callback(false, T{});
    }
    callback(true, std::move(*result));
  });
}

}  // namespace account
