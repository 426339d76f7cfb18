/*
 * Checks account requests field by field, changes accounts through storage and issues or revokes
 * tokens. Register creates or upgrades an account but hands out no token; Login and VisitorLogin
 * end in SignedIn, which issues one and builds the reply. An empty passwordHash marks an account
 * without credentials: Register may attach them, VisitorLogin accepts it and Login refuses it.
 * RefreshToken and Delete act on the call's accountId, so the token check must have set it before
 * they run.
 */
#include "backend/AccountHandlers.h"

#include <algorithm>

#include "backend/Fields.h"

namespace backend {

namespace {

constexpr size_t kMinPassword = 6;
constexpr size_t kMaxPassword = 128;
constexpr size_t kMaxIdText = 128;

bool PlausibleEmail(const std::string& email) {
  auto at = email.find('@');
  return email.size() <= 254 && at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos &&
         email.find(' ') == std::string::npos;
}

bool PlausiblePhone(const std::string& phone) {
  return phone.size() >= 4 && phone.size() <= 32 &&
         std::all_of(phone.begin(), phone.end(), [](char ch) { return (ch >= '0' && ch <= '9') || ch == '+'; });
}

// The text repeats kMinPassword and kMaxPassword as digits, so a change to either constant must be
// made here too.
Answer BadPassword() { return Answer::Refuse(ResultCode::BadRequest, "Password must have 6 to 128 characters"); }

}  // namespace

std::string NormalEmail(const std::string& email) {
  auto first = email.find_first_not_of(" \t\r\n");
  // All-blank input becomes the empty string, which the handlers read as no email given.
  if (first == std::string::npos) return {};
  auto last = email.find_last_not_of(" \t\r\n");
  std::string normal = email.substr(first, last - first + 1);
  // Only A to Z are lowered, so bytes outside ASCII stay as they are.
  for (char& ch : normal)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return normal;
}

Answer AccountHandlers::Register(const Call& call) {
  std::string email = NormalEmail(TextField(call.record, "email"));
  std::string phone = TextField(call.record, "phone");
  std::string password = TextField(call.record, "password");
  if (email.empty() && phone.empty()) return Answer::Refuse(ResultCode::BadRequest, "Give an email or a phone");
  if (!email.empty() && !PlausibleEmail(email)) return Answer::Refuse(ResultCode::BadRequest, "Invalid email address.");
  if (!phone.empty() && !PlausiblePhone(phone)) return Answer::Refuse(ResultCode::BadRequest, "Invalid phone number");
  if (password.size() < kMinPassword || password.size() > kMaxPassword) return BadPassword();

  std::string hash = c_.hasher.Hash(password);
  // A logged-in visitor who registers keeps the account (and its coins and data).
  if (auto named = NamedAccountId(call.record); named && c_.tokens.AccountOf(call.token, call.nowMs) == named) {
    auto account = c_.storage.FindAccount(*named);
    // An account that already has a password is left alone; control falls through and a separate
    // account is created.
    if (account && account->passwordHash.empty()) {
      if (!c_.storage.AttachCredentials(*named, email, phone, hash))
        return Answer::Refuse(ResultCode::AccountExists, "Account already registered");
      return Answer::Ok();
    }
  }
  if (!c_.storage.CreateAccount(NewAccount{email, phone, hash, ""}, call.nowMs))
    return Answer::Refuse(ResultCode::AccountExists, "Account already registered");
  return Answer::Ok();
}

Answer AccountHandlers::Login(const Call& call) {
  std::string email = NormalEmail(TextField(call.record, "email"));
  std::string phone = TextField(call.record, "phone");
  std::string password = TextField(call.record, "password");
  // An overlong password gets the same reply as a wrong one, before any lookup or hashing.
  if (password.size() > kMaxPassword) return Answer::Refuse(ResultCode::WrongCredentials, "Email or password error");
  auto account = !email.empty() ? c_.storage.FindAccountByEmail(email) : c_.storage.FindAccountByPhone(phone);
  if (!account || account->passwordHash.empty()) {
    // An unknown account and one without a password get the same reply as a wrong password, with
    // VerifyNothing called in place of Verify.
    c_.hasher.VerifyNothing(password);
    return Answer::Refuse(ResultCode::WrongCredentials, "Email or password error");
  }
  if (!c_.hasher.Verify(account->passwordHash, password))
    return Answer::Refuse(ResultCode::WrongCredentials, "Email or password error");
  return SignedIn(account->id, call.nowMs, false);
}

Answer AccountHandlers::VisitorLogin(const Call& call) {
  std::string uuid = TextField(call.record, "uuid");
  if (uuid.empty() || uuid.size() > kMaxIdText) return Answer::Refuse(ResultCode::BadRequest, "uuid missing");
  std::optional<Account> account;
  // The remembered visitor id counts only together with the device id it was made for.
  if (auto last = IntegerField(call.record, "userId")) {
    account = c_.storage.FindAccount(*last);
    // A mismatch drops the account found by id, and the search goes on by uuid alone.
    if (account && account->visitorUuid != uuid) account.reset();
  }
  if (!account) account = c_.storage.FindVisitor(uuid);
  if (!account) {
    if (auto id = c_.storage.CreateAccount(NewAccount{"", "", "", uuid}, call.nowMs)) {
      account = c_.storage.FindAccount(*id);
    } else {
      account = c_.storage.FindVisitor(uuid);  // made by a racing request a moment ago
    }
    if (!account) return Answer::Refuse(ResultCode::ServerError, "visitor account not made");
  }
  // Once Register has attached a password to a visitor account, its uuid alone no longer signs in.
  if (!account->passwordHash.empty())
    return Answer::Refuse(ResultCode::ForceLogin, "This account has been registered: log in with it");
  return SignedIn(account->id, call.nowMs, true);
}

Answer AccountHandlers::SignedIn(int64_t accountId, int64_t nowMs, bool visitor) {
  auto issued = c_.tokens.Issue(accountId, nowMs);
  std::string id = std::to_string(accountId);
  Json data = Json::object();
  data["id"] = id;
  if (!visitor) data["liveUserId"] = id;
  data["token"] = issued.token;
  data["expireTime"] = issued.ExpireTime();
  return Answer::Ok(std::move(data));
}

Answer AccountHandlers::Logout(const Call& call) {
  c_.tokens.Revoke(call.token);
  return Answer::Ok();
}

Answer AccountHandlers::RefreshToken(const Call& call) {
  // The new token is issued before the old one is revoked, so if Issue throws, the caller's token
  // has not been revoked.
  auto issued = c_.tokens.Issue(call.accountId, call.nowMs);
  c_.tokens.Revoke(call.token);
  Json data = Json::object();
  data["user_id"] = std::to_string(call.accountId);
  data["expireTime"] = issued.ExpireTime();
  data["token"] = issued.token;
  return Answer::Ok(std::move(data));
}

Answer AccountHandlers::Delete(const Call& call) {
  // Tokens are revoked first, so a failure between the two calls leaves an account without tokens
  // rather than tokens without an account.
  c_.tokens.RevokeAll(call.accountId);
  c_.storage.DeleteAccount(call.accountId);
  return Answer::Ok();
}

}  // namespace backend
