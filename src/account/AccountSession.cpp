/*
 * Keeps the token in the current system state; the getter returns a reference into it, so a later
 * set changes what that reference shows.
 */
#include "account/AccountSession.h"

#include <utility>

#include "core/base/SystemState.h"

namespace account {
namespace {

struct SessionState {
  std::string token;
};

}  // namespace

const std::string& AccountSession::token() { return Master::SystemState::Of<SessionState>().token; }

void AccountSession::token(std::string value) { Master::SystemState::Of<SessionState>().token = std::move(value); }

}  // namespace account
