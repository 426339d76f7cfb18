// The RSA public key reader: any text gives a key or the reader's error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/crypto/RsaPublicKey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto key = crypto::RsaPublicKey::FromXml(std::string_view(reinterpret_cast<const char*>(data), size));
  if (key) {
    (void)key->size();
  } else if (key.error().empty()) {
    __builtin_trap();
  }
  return 0;
}
