// A fresh system state for the scope of a test: ended on entry and again on
// exit, so no test sees what another left behind in the same process.
#pragma once

#include "core/base/SystemState.h"

namespace bktest {

class FreshSystemState {
 public:
  FreshSystemState() { Start(); }
  ~FreshSystemState() { Start(); }
  FreshSystemState(const FreshSystemState&) = delete;
  FreshSystemState& operator=(const FreshSystemState&) = delete;

 private:
  static void Start() { Master::SystemState::Reset(); }
};

}  // namespace bktest
