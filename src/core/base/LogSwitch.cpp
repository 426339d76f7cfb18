/*
 * Keeps both switches in one struct fetched from SystemState on every call, so getters and setters
 * share the same values and nothing is cached here.
 */
#include "core/base/LogSwitch.h"

#include "core/base/SystemState.h"

namespace Master {
namespace {

struct LogSwitchState {
  bool isLog = true;
  bool isTestMode = false;
};

LogSwitchState& State() { return SystemState::Of<LogSwitchState>(); }

}  // namespace

bool LogSwitch::IsLog() { return State().isLog; }
void LogSwitch::IsLog(bool value) { State().isLog = value; }
bool LogSwitch::IsTestMode() { return State().isTestMode; }
void LogSwitch::IsTestMode(bool value) { State().isTestMode = value; }

}  // namespace Master
