// What every handler works with: the storage, the settings and the shared services.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "backend/Answer.h"
#include "backend/PasswordHasher.h"
#include "backend/ServerOptions.h"
#include "backend/Tokens.h"
#include "backend/storage/Storage.h"

namespace backend {

struct Context {
  Storage& storage;
  const ServerOptions& options;
  const PasswordHasher& hasher;
  Tokens& tokens;
  std::function<void(std::string_view)> log;
  std::string publicBaseUrl;
};

// One decoded request.
struct Call {
  const Json& record;  // the request record (plain `requestData`, or the envelope's map)
  std::string token;   // "X-Token" header, "" when absent
  int64_t nowMs = 0;
  int64_t accountId = 0;  // set for account-bound addresses, after the token check
};

}  // namespace backend
