// Util: where the framework's log lines go (the SDK log sink; argument errors to the engine log).
#include "core/Util.h"
#include "platform/engine/Debug.h"
#include "sdk/SdkLog.h"

namespace Master {

void Util::EmitDebug(const std::string& line) { sdk::SdkLog::Log(line); }
void Util::EmitWarning(const std::string& line) { sdk::SdkLog::LogWarning(line); }
void Util::EmitError(const std::string& line) { sdk::SdkLog::LogError(line); }

void Util::ArgsError(const std::string& line) { engine::Debug::LogError(line); }

}  // namespace Master
