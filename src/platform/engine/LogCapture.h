// Records every Debug line while alive, so tests can assert on log output.
// Several captures may be alive at once; each sees every line logged during its life.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

  // Called by Debug for every line.
  static void Dispatch(LogLevel level, std::string_view text);

 private:
  std::vector<LogLine> lines_;
};

}  // namespace engine
