// Records every Debug line while alive, so tests and the main job can read the log.
// Several captures may be alive at once; each sees every line logged during its life.
// Each capture is an spdlog sink attached to the engine's logger.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog::sinks {
class sink;
}

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view substring) const { return Count(substring) > 0; }
  // Lines containing the substring.
  size_t Count(std::string_view substring) const;
  // Lines of that level containing the substring.
  size_t Count(LogLevel level, std::string_view substring) const;
  void Clear() { lines_.clear(); }

  // The sink Debug's logger writes to; it forwards to every live capture.
  static std::shared_ptr<spdlog::sinks::sink> Fanout();

 private:
  std::vector<LogLine> lines_;
  std::shared_ptr<spdlog::sinks::sink> sink_;
};

}  // namespace engine
