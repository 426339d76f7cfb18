#include "core/base/LogSwitch.h"

namespace Master {
namespace {

bool s_isLog = true;
bool s_isTestMode = false;

}  // namespace

bool LogSwitch::IsLog() { return s_isLog; }
void LogSwitch::IsLog(bool value) { s_isLog = value; }
bool LogSwitch::IsTestMode() { return s_isTestMode; }
void LogSwitch::IsTestMode(bool value) { s_isTestMode = value; }

}  // namespace Master
