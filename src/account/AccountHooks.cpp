/*
 * Keeps the hook table and the embedded back end's starter in the current system state, so each
 * new state begins without installed hooks.
 */
#include "account/AccountHooks.h"

#include <utility>

#include "core/base/SystemState.h"

namespace account {
namespace {

struct EmbeddedBackendState {
  EmbeddedBackendStarter starter;
};

}  // namespace

AccountHooks& AccountHooks::Of() { return Master::SystemState::Of<AccountHooks>(); }

void EmbeddedBackendHook::Install(EmbeddedBackendStarter starter) {
  Master::SystemState::Of<EmbeddedBackendState>().starter = std::move(starter);
}

// The function is empty until Install runs; test it before calling.
const EmbeddedBackendStarter& EmbeddedBackendHook::Get() {
  return Master::SystemState::Of<EmbeddedBackendState>().starter;
}

}  // namespace account
