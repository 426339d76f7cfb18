/*
 * Sends each Debug line through one spdlog logger, built on first use, to two sinks: stderr and
 * the fan-out that feeds the live captures. Muting changes only the stderr sink's level, so
 * captures go on recording.
 */
#include "platform/engine/Debug.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/LogCapture.h"

namespace engine {
namespace {

// One logger, two sinks: stderr with the wall time (switchable) and the captures.
struct EngineLog {
  // Must stay declared before logger: members are initialised in declaration order, and logger's
  // initialiser copies this pointer.
  std::shared_ptr<spdlog::sinks::stderr_sink_mt> console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  spdlog::logger logger{"engine", {console, LogCapture::Fanout()}};

  EngineLog() {
    logger.set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger.set_level(spdlog::level::info);
    // Only the variable's presence counts, so BK_QUIET_LOG=0 mutes stderr too.
    console->set_level(std::getenv("BK_QUIET_LOG") == nullptr ? spdlog::level::trace : spdlog::level::off);
  }
};

EngineLog& Engine() {
  static EngineLog log;
  return log;
}

void Write(spdlog::level::level_enum level, std::string_view text) {
  // Passed as a single string view, the text is logged as it is; braces in it are not read as
  // format placeholders.
  Engine().logger.log(level, spdlog::string_view_t(text.data(), text.size()));
}

}  // namespace

void Debug::Log(std::string_view text) { Write(spdlog::level::info, text); }
void Debug::LogWarning(std::string_view text) { Write(spdlog::level::warn, text); }
void Debug::LogError(std::string_view text) { Write(spdlog::level::err, text); }
void Debug::SetConsoleEnabled(bool enabled) {
  Engine().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}
bool Debug::consoleEnabled() { return Engine().console->level() != spdlog::level::off; }

}  // namespace engine
