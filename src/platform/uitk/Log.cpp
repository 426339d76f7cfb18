/*
 * Passes messages to the current Stage, or prints them in Stage::Log's own format.
 */
#include "platform/uitk/Log.h"

#include <cstdio>
#include <string>

#include "platform/uitk/Stage.h"

namespace uitk {

void Log(LogLevel level, std::string_view message) {
  if (Stage* stage = Stage::Current()) {
    stage->Log(level, message);
    return;
  }
  // Indexed by the enum's value, so the order must follow LogLevel.
  static constexpr const char* kLevels[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] uitk: %.*s\n", kLevels[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

}  // namespace uitk
