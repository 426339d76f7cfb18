// Server answers, frames, returns to the foreground and time zones in any order: the
// calendar's clock stays unset or sane, its record stays sane and offline time is never negative.
// The calendar is one per process, so each input starts from the foreground state the
// previous one left (EnterForeground resets what a return from the background resets).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "FuzzRuntime.h"
#include "core/GameTimeData.h"
#include "core/SDateManager.h"
#include "core/Util.h"

using Master::GameTimeData;
using Master::SDateManager;

namespace {

FuzzedDataProvider* g_input = nullptr;
const int kOwner = 0;

void Answer() {
  if (g_input != nullptr && g_input->remaining_bytes() >= 8) {
    SDateManager::instance().OnTimeResponse(g_input->ConsumeIntegral<int64_t>());
  }
}

void CheckInvariants(const SDateManager& calendar) {
  if (calendar.offlineTime() < 0) __builtin_trap();
  if (calendar.curTime() != 0 && !GameTimeData::IsSaneTime(calendar.curTime())) __builtin_trap();
  if (!calendar.data().IsSane()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& fuzz = bkfuzz::FuzzRuntime::Get();
  SDateManager& calendar = SDateManager::instance();
  static const bool started = [&calendar] {
    Master::Util::IsLog(true);
    calendar.AddRequestServerTimeImpl(Master::Delegate<void()>(&kOwner, [] { Answer(); }));
    calendar.CheckInit();
    calendar.SendGetTimeRequest();
    return true;
  }();
  (void)started;

  FuzzedDataProvider input(data, size);
  g_input = &input;
  const int32_t offset = input.ConsumeIntegral<int32_t>();
  fuzz.clock().SetUtcOffset(offset);
  // Real zones lie within a day of UTC; only there is the next midnight always later.
  const bool realZone = offset >= -86400 && offset <= 86400;
  calendar.EnterForeground();
  CheckInvariants(calendar);
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange<int>(0, 4)) {
      case 0: calendar.OnTimeResponse(input.ConsumeIntegral<int64_t>()); break;
      case 1:
        calendar.OnTimeResponse(
            input.ConsumeIntegralInRange<int64_t>(GameTimeData::kMinSaneTime - 10, GameTimeData::kMaxSaneTime + 10));
        break;
      case 2:
        for (int frames = input.ConsumeIntegralInRange<int>(1, 8); frames > 0; --frames) {
          fuzz.runtime().Step(input.ConsumeFloatingPointInRange<float>(0.0f, 3.0f));
          calendar.Update();
        }
        break;
      case 3: {
        const int64_t t = input.ConsumeIntegral<int64_t>();
        const int64_t next = SDateManager::GetNextNewDayWithLocalTime(t);
        if (realZone && next <= t && t != std::numeric_limits<int64_t>::max()) __builtin_trap();
        break;
      }
      default: calendar.EnterForeground(); break;
    }
    CheckInvariants(calendar);
  }
  g_input = nullptr;
  return 0;
}
