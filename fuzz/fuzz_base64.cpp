// Base64: any bytes survive a round trip, and whatever text decodes re-encodes to text
// that decodes to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/crypto/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const crypto::ByteView bytes(data, size);
  const auto back = crypto::Base64::Decode(crypto::Base64::Encode(bytes));
  if (!back || !std::equal(back->begin(), back->end(), bytes.begin(), bytes.end())) __builtin_trap();

  const auto decoded = crypto::Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (decoded) {
    const auto again = crypto::Base64::Decode(crypto::Base64::Encode(*decoded));
    if (!again || *again != *decoded) __builtin_trap();
  }
  return 0;
}
