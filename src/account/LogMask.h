// Log text of request and reply JSON with secrets hidden: the values of keys that name a
// password, security code or token are replaced by "***" at any depth. Text that is not JSON
// is not shown at all, only its length.
#pragma once

#include <string>
#include <string_view>

namespace account {

class LogMask {
 public:
  static constexpr const char* kMasked = "***";
  static std::string Json(std::string_view text);
  // Whether a key's value is secret ("password", "newPassword", "pwd", "captcha", "token", ...).
  static bool IsSecretKey(std::string_view key);
};

}  // namespace account
