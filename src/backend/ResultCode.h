// The `code` values the back end answers with. HTTP status is 200 for every protocol answer;
// the code in the body says what happened.
#pragma once

#include <cstdint>

namespace backend {

enum class ResultCode : int32_t {
  Ok = 200,
  BadRequest = 400,       // body is not the record the address expects
  TooManyAttempts = 429,  // security code asked or tried too often
  ServerError = 500,
  AccountExists = 1002101,     // registration: e-mail or phone already used
  WrongCredentials = 1002102,  // log-in: unknown account or wrong password
  WrongSecureCode = 1002201,   // password reset: code wrong, used or expired
  ForceLogin = 1002203,        // visitor log-in for an id that now has credentials
  TokenMissing = 1002501,      // no token, or one the back end never issued / revoked
  TokenExpired = 1002502,
  TokenNotOfAccount = 1002503,  // the token belongs to another id than the body's
  EnvelopeBroken = 1003001,     // envelope headers missing, RSA key or body does not decrypt
  EnvelopeBadSign = 1003002,
  EnvelopeStale = 1003003,  // timestamp outside the allowed window
};

constexpr int32_t ToInt(ResultCode code) { return static_cast<int32_t>(code); }

}  // namespace backend
