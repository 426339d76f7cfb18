// The byte buffer every crypto operation takes and returns.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace crypto {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

}  // namespace crypto
