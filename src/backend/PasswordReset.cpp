/*
 * Sends a six-digit security code for an e-mail and later trades it for a new password. Both steps
 * meet in the record stored under the normalized e-mail: sending writes it, and a reset either
 * counts a wrong try on it or consumes it before changing the password and revoking the account's
 * tokens.
 */
#include "backend/PasswordReset.h"

#include "backend/AccountHandlers.h"
#include "backend/Fields.h"
#include "backend/Secrets.h"

namespace backend {

namespace {

constexpr int kCodeDigits = 6;
constexpr int64_t kResendAfterMs = 30 * 1000;

// The e-mail is part of the hashed text, so the same digits sent to two addresses give different
// hashes.
std::string CodeHash(const std::string& email, const std::string& code) { return Secrets::Hash(email + "\n" + code); }

// "a***@example.com": enough to follow a delivery in the log, not the address itself.
std::string Masked(const std::string& email) {
  auto at = email.find('@');
  if (at == std::string::npos || at == 0) return "***";
  return email.substr(0, 1) + "***" + email.substr(at);
}

Answer WrongCode() { return Answer::Refuse(ResultCode::WrongSecureCode, "Security code is wrong or expired"); }

}  // namespace

Answer PasswordReset::SendCode(const Call& call) {
  std::string email = NormalEmail(TextField(call.record, "email"));
  if (email.empty()) return Answer::Refuse(ResultCode::BadRequest, "Invalid email address.");
  // With a code sent at 100000 ms, a request at 129999 is refused and one at 130000 passes.
  if (auto earlier = c_.storage.FindSecurityCode(email); earlier && call.nowMs - earlier->sentMs < kResendAfterMs)
    return Answer::Refuse(ResultCode::TooManyAttempts, "A code was sent a moment ago; wait before asking again");
  // The answer is the same whether or not the e-mail has an account, so it tells nobody which do.
  if (!c_.storage.FindAccountByEmail(email)) return Answer::Ok();
  std::string code = Secrets::NewDigits(kCodeDigits);
  SecurityCode record{email, CodeHash(email, code), call.nowMs + c_.options.securityCodeLifetimeMs, call.nowMs, 0};
  c_.storage.PutSecurityCode(record, code);
  c_.log("outbox: security code sent to " + Masked(email));
  return Answer::Ok();
}

Answer PasswordReset::Reset(const Call& call) {
  std::string email = NormalEmail(TextField(call.record, "email"));
  std::string code = TextField(call.record, "captcha");
  std::string password = TextField(call.record, "newPassword");
  if (password.size() < 6 || password.size() > 128)
    return Answer::Refuse(ResultCode::BadRequest, "Password must have 6 to 128 characters");
  auto stored = c_.storage.FindSecurityCode(email);
  // A code is already expired at the exact millisecond of expiresMs. The attempts test comes
  // before the comparison, so at the limit even the right code is refused.
  if (!stored || stored->expiresMs <= call.nowMs || stored->attempts >= c_.options.securityCodeMaxAttempts)
    return WrongCode();
  if (!Secrets::SameText(stored->codeHash, CodeHash(email, code))) {
    c_.storage.CountWrongCode(email);
    return WrongCode();
  }
  // Only one of two racing resets with the same code gets past this.
  if (!c_.storage.ConsumeSecurityCode(email, stored->codeHash)) return WrongCode();
  auto account = c_.storage.FindAccountByEmail(email);
  // An account that is gone since the code was sent gets the same answer as a wrong code, and the
  // code is spent by then.
  if (!account) return WrongCode();
  c_.storage.SetPasswordHash(account->id, c_.hasher.Hash(password));
  c_.tokens.RevokeAll(account->id);
  return Answer::Ok();
}

}  // namespace backend
