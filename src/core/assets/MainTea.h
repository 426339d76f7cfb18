// The framework's other name for XXTEA; both spellings are used by callers and share one implementation.
#pragma once

#include "core/assets/XXTEA.h"

namespace Master {

using MainTea = XXTEA;

}  // namespace Master
