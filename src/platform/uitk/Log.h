// The toolkit's log sink: the owner installs one per Stage; without a Stage lines go to stderr.
#pragma once

#include <functional>
#include <string_view>

namespace uitk {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Writes through the current Stage's sink (stderr when there is none). Lines start with "uitk: ".
void Log(LogLevel level, std::string_view message);

}  // namespace uitk
