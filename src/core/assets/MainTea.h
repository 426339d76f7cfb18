// The framework's names for the content pipeline's XXTEA; both spellings are used by callers.
#pragma once

#include "platform/crypto/XXTEA.h"

namespace Master {

using XXTEA = crypto::XXTEA;
using MainTea = crypto::XXTEA;

}  // namespace Master
