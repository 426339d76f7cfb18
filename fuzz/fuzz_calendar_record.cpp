// The saved calendar record: whatever the store holds loads as a sane record or fails
// with a reason, and a loaded record saves back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRuntime.h"
#include "core/GameTimeData.h"
#include "core/SDateManager.h"
#include "core/Util.h"
#include "platform/crypto/Base64.h"

using Master::GameTimeData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bkfuzz::FuzzRuntime::Get();
  Master::Util::IsLog(true);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // As stored and as the text inside the Base64, so the fuzzer need not learn Base64 first.
  for (const std::string& stored : {std::string(text), crypto::Base64::Encode(text)}) {
    const auto record = GameTimeData::FromStored(stored);
    if (!record.data) {
      if (record.error.empty()) __builtin_trap();
      continue;
    }
    if (!record.data->IsSane()) __builtin_trap();
    const auto again = GameTimeData::FromStored(record.data->ToStored());
    if (!again.data || *again.data != *record.data) __builtin_trap();
    // What the calendar derives from a loaded record at start-up.
    const int64_t next = Master::SDateManager::GetNextNewDayWithLocalTime(record.data->time);
    if (next <= record.data->time) __builtin_trap();
    (void)Master::Util::TimeLogStr(next);
  }
  return 0;
}
