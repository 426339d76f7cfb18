/*
 * Decides whether a log line is shown and sends it to the native printer on iOS or to the engine
 * log.
 */
#include "sdk/SdkLog.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "sdk/SdkConst.h"
#include "sdk/SdkTest.h"
#include "sdk/bridge/Mgr.h"

namespace sdk {

bool SdkLog::Enabled(bool isForceLog) { return isForceLog || SdkTest::NeedLog(); }

void SdkLog::WriteInfo(const std::string& line) {
  // HasCurrent is tested first so that the platform is asked only when a runtime exists; without
  // one, the line goes straight to the engine log.
  if (engine::Runtime::HasCurrent() && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
    try {
      bridge::Mgr::Set(SdkConst::PRINT_LOG, 0, false, line, {});
      return;
    } catch (...) {
      // The native printer failed; the line is printed locally instead.
    }
  }
  engine::Debug::Log(line);
}

void SdkLog::WriteWarning(const std::string& line) { engine::Debug::LogWarning(line); }
void SdkLog::WriteError(const std::string& line) { engine::Debug::LogError(line); }

}  // namespace sdk
