// Ad events with any text: writing one never throws and always gives a JSON object in UTF-8.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdEvent.h"
#include "platform/crypto/Utf8.h"

// Fills one event through Put calls with fuzzed keys and four value types, then serialises it
// alone and nested in another object. An exception other than the one caught around Put stops the
// fuzzer, so the traps need only catch wrong output.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  sdk::ad::AdEvent event;
  while (input.remaining_bytes() > 0) {
    const std::string key = input.ConsumeRandomLengthString(32);
    try {
      switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: event.Put(key, input.ConsumeRandomLengthString(64)); break;
        case 1: event.Put(key, input.ConsumeIntegral<int32_t>()); break;
        case 2: event.Put(key, input.ConsumeIntegral<int64_t>()); break;
        default: event.Put(key, input.ConsumeBool()); break;
      }
    } catch (const std::invalid_argument&) {
      // A key added twice.
    }
  }
  const std::string text = event.ToString();
  if (!crypto::Utf8::IsValid(crypto::Utf8::ToBytes(text))) __builtin_trap();
  if (!nlohmann::ordered_json::parse(text).is_object()) __builtin_trap();
  nlohmann::ordered_json outer;
  // By default dump throws on a string that is not valid UTF-8, so bad text fails here too.
  outer["event"] = event.ToJson();
  (void)outer.dump();
  return 0;
}
