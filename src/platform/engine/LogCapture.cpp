/*
 * Keeps copies of logged lines for the captures that are alive. The engine's logger writes to one
 * shared distributing sink; each capture adds its own sink there when constructed and removes it
 * when destroyed, so captures come and go without the logger being rebuilt.
 */
#include "platform/engine/LogCapture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

LogLevel FromSpdlog(spdlog::level::level_enum level) {
  // Critical lines rank above err and so count as Error; trace and debug fall through to Info.
  if (level >= spdlog::level::err) return LogLevel::Error;
  if (level == spdlog::level::warn) return LogLevel::Warning;
  return LogLevel::Info;
}

// Appends each line to one capture; lines may be logged from worker threads.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit CaptureSink(std::vector<LogLine>& lines) : lines_(lines) {}

 protected:
  // base_sink calls this with its mutex held, so lines arriving from several threads are appended
  // one at a time.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines_.push_back(LogLine{FromSpdlog(msg.level), std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<LogLine>& lines_;
};

const std::shared_ptr<spdlog::sinks::dist_sink_mt>& Captures() {
  static const auto captures = std::make_shared<spdlog::sinks::dist_sink_mt>();
  return captures;
}

}  // namespace

std::shared_ptr<spdlog::sinks::sink> LogCapture::Fanout() { return Captures(); }

LogCapture::LogCapture() : sink_(std::make_shared<CaptureSink>(lines_)) { Captures()->add_sink(sink_); }

// The sink holds a reference to lines_, so it must be detached before the members are destroyed.
// The distributing sink forwards and removes under the same mutex, so no append is still running
// once this returns.
LogCapture::~LogCapture() { Captures()->remove_sink(sink_); }

size_t LogCapture::Count(std::string_view substring) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.text.find(substring) != std::string::npos;
  }));
}

size_t LogCapture::Count(LogLevel level, std::string_view substring) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(substring) != std::string::npos;
  }));
}

}  // namespace engine
