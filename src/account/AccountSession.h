// The session token of the logged-in account, sent with every account and envelope request
// in the header AccountSettings::tokenHeader. Held in memory only.
#pragma once

#include <string>

namespace account {

class AccountSession {
 public:
  static const std::string& token();
  static void token(std::string value);
  static void Forget() { token({}); }
};

}  // namespace account
