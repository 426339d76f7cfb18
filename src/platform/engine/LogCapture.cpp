#include "platform/engine/LogCapture.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// Live captures; lines may be logged from worker threads.
struct CaptureList {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
};

CaptureList& List() {
  static CaptureList list;
  return list;
}

}  // namespace

LogCapture::LogCapture() {
  std::lock_guard lock(List().mutex);
  List().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(List().mutex);
  auto& captures = List().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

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

void LogCapture::Dispatch(LogLevel level, std::string_view text) {
  std::lock_guard lock(List().mutex);
  for (LogCapture* capture : List().captures) capture->lines_.push_back(LogLine{level, std::string(text)});
}

}  // namespace engine
