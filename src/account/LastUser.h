// The last user's stored values: account, phone, password (held sealed by StoredSecret and
// opened only when read), visitor id and user id. The log-in screens' accessors forward here.
#pragma once

#include <string>

namespace account {

class LastUser {
 public:
  static constexpr const char* kAccountKey = "user_last_account";
  static constexpr const char* kPhoneKey = "user_last_phone";
  static constexpr const char* kPasswordKey = "user_last_password";
  static constexpr const char* kVistorUserIdKey = "user_last_vistor_userId";
  static constexpr const char* kUserIdKey = "user_last_id";

  static void SetLastUserAccount(const std::string& value);
  static std::string GetLastUserAccount();
  static void SetLastUserPhone(const std::string& value);
  static std::string GetLastUserPhone();
  // Stores the sealed form; "" stays "".
  static void SetLastUserPwd(const std::string& plain);
  // The password in plain text; "" when none is stored or it does not open.
  static std::string GetLastUserPwd();
  static void SetLastVistorUserId(const std::string& value);
  static std::string GetLastVistorUserId();
  static void SetLastUserId(const std::string& value);
};

}  // namespace account
