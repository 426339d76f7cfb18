// Registration, log-in (credentials and visitor), log-out, token refresh, deletion.
#pragma once

#include "backend/Context.h"

namespace backend {

class AccountHandlers {
 public:
  explicit AccountHandlers(Context& context) : c_(context) {}

  Answer Register(const Call& call);
  Answer Login(const Call& call);
  Answer VisitorLogin(const Call& call);
  Answer Logout(const Call& call);        // account-bound
  Answer RefreshToken(const Call& call);  // account-bound
  Answer Delete(const Call& call);        // account-bound

 private:
  Answer SignedIn(int64_t accountId, int64_t nowMs, bool visitor);

  Context& c_;
};

// E-mails are compared trimmed and in lower case.
std::string NormalEmail(const std::string& email);

}  // namespace backend
