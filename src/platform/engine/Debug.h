// The engine's log: information, warning and error lines over one spdlog logger: stderr
// (with the wall time) and every live LogCapture.
#pragma once

#include <string_view>

namespace engine {

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  // Turns the stderr output on or off; captures still record. Also off when BK_QUIET_LOG is set.
  static void SetConsoleEnabled(bool enabled);
  static bool consoleEnabled();
};

}  // namespace engine
