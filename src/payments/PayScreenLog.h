// The fixed lines of the pay screens: written as they stand while the framework log is on.
#pragma once

#include <string>

#include "core/Util.h"
#include "platform/engine/Debug.h"

namespace payments {

inline void PayScreenLog(const std::string& line) {
  if (Master::Util::IsLog()) engine::Debug::Log(line);
}

}  // namespace payments
