/*
 * Hands out random session tokens and decides whether a presented one is valid. The plain token
 * goes to the caller once; the storage receives its hash, so each lookup hashes the incoming text
 * first. Time comes in as a parameter.
 */
#include "backend/Tokens.h"

#include "backend/Secrets.h"

namespace backend {

Tokens::Issued Tokens::Issue(int64_t accountId, int64_t nowMs) {
  Issued issued{Secrets::NewToken(), nowMs + lifetimeMs_};
  storage_.PutToken(Token{Secrets::Hash(issued.token), accountId, issued.expiresMs});
  // Purges on the 256th issue, the 512th and so on, counted since this object was made. The atomic
  // counter lets several workers issue at once.
  if (++issued_ % kPurgeEvery == 0) storage_.PurgeExpiredTokens(nowMs);
  return issued;
}

Answer Tokens::Check(const std::string& token, std::optional<int64_t> namedId, int64_t nowMs) {
  if (token.empty()) return Answer::Refuse(ResultCode::TokenMissing, "log in first");
  auto found = storage_.FindToken(Secrets::Hash(token));
  if (!found) return Answer::Refuse(ResultCode::TokenMissing, "token unknown or revoked");
  // The expiry instant itself is already too late: with expiresMs 1000, a check at 1000 is
  // refused.
  if (found->expiresMs <= nowMs) {
    storage_.RevokeToken(found->tokenHash);
    return Answer::Refuse(ResultCode::TokenExpired, "token expired");
  }
  // Tested after the token, so a bad token is reported even when the account is missing too.
  if (!namedId) return Answer::Refuse(ResultCode::BadRequest, "the request names no account");
  if (found->accountId != *namedId) return Answer::Refuse(ResultCode::TokenNotOfAccount, "token of another account");
  return Answer::Ok();
}

std::optional<int64_t> Tokens::AccountOf(const std::string& token, int64_t nowMs) {
  if (token.empty()) return std::nullopt;
  auto found = storage_.FindToken(Secrets::Hash(token));
  // Unlike Check, an expired token is only ignored here, not revoked.
  if (!found || found->expiresMs <= nowMs) return std::nullopt;
  return found->accountId;
}

void Tokens::Revoke(const std::string& token) { storage_.RevokeToken(Secrets::Hash(token)); }

void Tokens::RevokeAll(int64_t accountId) { storage_.RevokeTokensOf(accountId); }

}  // namespace backend
