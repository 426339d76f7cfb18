// XXTEA: encryption under any key decrypts back; decrypting anything, raw or as Base64,
// returns a value or nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/crypto/XXTEA.h"

// Splits the input into a key of 0 to 20 bytes and a body made of everything left. A non-empty
// body must come back unchanged from Encrypt and Decrypt under that key, or the run traps. The raw
// body then goes through both decrypting calls, whose results are ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<uint8_t> key = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 20));
  const std::vector<uint8_t> body = input.ConsumeRemainingBytes<uint8_t>();
  const crypto::ByteView keyView(key);
  const crypto::ByteView bodyView(body);

  const crypto::Bytes sealed = crypto::XXTEA::Encrypt(bodyView, keyView);
  if (!body.empty()) {
    const auto opened = crypto::XXTEA::Decrypt(crypto::ByteView(sealed), keyView);
    if (!opened || *opened != body) __builtin_trap();
  }
  (void)crypto::XXTEA::Decrypt(bodyView, keyView);
  (void)crypto::XXTEA::DecryptBase64String(std::string(body.begin(), body.end()), keyView);
  return 0;
}
