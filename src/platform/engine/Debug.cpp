#include "platform/engine/Debug.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "platform/engine/LogCapture.h"

namespace engine {
namespace {

std::atomic<bool>& ConsoleEnabled() {
  static std::atomic<bool> enabled{std::getenv("BK_QUIET_LOG") == nullptr};
  return enabled;
}

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto created = std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    created->set_pattern("[%H:%M:%S.%e] [%l] %v");
    created->set_level(spdlog::level::info);
    return created;
  }();
  return *logger;
}

void Write(LogLevel level, spdlog::level::level_enum spdLevel, std::string_view text) {
  LogCapture::Dispatch(level, text);
  if (ConsoleEnabled().load(std::memory_order_relaxed)) Logger().log(spdLevel, "{}", text);
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, spdlog::level::info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, spdlog::level::warn, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, spdlog::level::err, text); }
void Debug::SetConsoleEnabled(bool enabled) { ConsoleEnabled().store(enabled); }
bool Debug::consoleEnabled() { return ConsoleEnabled().load(); }

}  // namespace engine
