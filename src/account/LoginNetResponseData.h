// The account server's reply record: result code, texts, time stamp and the decoded payload.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace account {

// The payload type of replies whose data nobody reads as a record.
using LoginUntyped = nlohmann::json;

template <class T>
struct LoginNetResponseData {
  static constexpr int32_t kNoReplyCode = -1;

  nlohmann::json data;  // the raw "data" value
  std::optional<T> dataObject;
  int32_t code = 0;
  std::string description;
  std::string message;
  int64_t timestamp = 0;
  int64_t goldCoin = 0;

  bool isSuccess() const { return code == 200; }
  bool isRejectLogin() const { return code == 1002501 || code == 1002502 || code == 1002503; }
  bool isForceLogin() const { return code == 1002203; }
  // A refusal that names a reason: the log-in screen marks the e-mail and password fields.
  bool isEmailOrPwdError() const { return !isSuccess() && !isRejectLogin() && !isForceLogin() && !message.empty(); }

  // What a missing, failed or undecodable reply gives.
  static LoginNetResponseData Fallback() {
    LoginNetResponseData r;
    r.code = kNoReplyCode;
    return r;
  }
  // A fresh record that carries only the code.
  static LoginNetResponseData CodeOnly(int32_t code) {
    LoginNetResponseData r;
    r.code = code;
    return r;
  }
};

}  // namespace account
