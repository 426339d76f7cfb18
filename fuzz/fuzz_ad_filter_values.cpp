// The values the ad filters keep in the store, and any clock: every check runs, a check
// count read back is never negative and a show's time is saved as readable text.
#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRuntime.h"
#include "ads/filter/AdFilterCount.h"
#include "ads/filter/AdFilterFirstNoShow.h"
#include "ads/filter/AdFilterTime.h"
#include "ads/position/RewardAd.h"
#include "core/PlayerPrefsMgr.h"
#include "sdk/Sdk.h"

using Master::PlayerPrefsMgr;
using namespace sdk::ad::filter;

// Plants fuzzed values under the filters' record keys, sets the clock, runs each filter around a
// show and then checks what the store holds. The position is built once and kept for the process,
// while the filters are new for each input. Nothing steps the runtime here, so the manual clock
// stands still from the planting to the last check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& fuzz = bkfuzz::FuzzRuntime::Get();
  static sdk::ad::position::RewardAd* const position = [] {
    sdk::Sdk::OnGameInit();
    return new sdk::ad::position::RewardAd("f", 1);
  }();

  FuzzedDataProvider input(data, size);
  AdFilterTime time("f", "", input.ConsumeIntegral<int32_t>(), true);
  AdFilterFirstNoShow first("f", "", input.ConsumeIntegral<int32_t>(), true);
  AdFilterCount count("f", "", input.ConsumeIntegral<int32_t>(), true);
  PlayerPrefsMgr::SetInt(first.GetRecordKey(), input.ConsumeIntegral<int32_t>());
  PlayerPrefsMgr::SetInt(count.GetRecordKey(), input.ConsumeIntegral<int32_t>());
  fuzz.clock().Set(input.ConsumeBool() ? input.ConsumeIntegral<int64_t>()
                                       : input.ConsumeIntegralInRange<int64_t>(0, 7'258'118'400'000));
  // Comes after the other reads because it takes all the input that is left.
  PlayerPrefsMgr::SetString(time.GetRecordKey(), input.ConsumeRemainingBytesAsString());

  // The first Filter call meets the planted values, the second what OnShow left behind.
  for (IAdFilter* filter :
       {static_cast<IAdFilter*>(&time), static_cast<IAdFilter*>(&first), static_cast<IAdFilter*>(&count)}) {
    (void)filter->Filter(*position);
    filter->OnShow(*position);
    (void)filter->Filter(*position);
  }
  if (PlayerPrefsMgr::GetInt(first.GetRecordKey(), 0) < 0) __builtin_trap();
  const std::string shown = PlayerPrefsMgr::GetString(time.GetRecordKey(), "");
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  // The whole text must be one number: "12a" stops before its end, and a missing record reads as
  // empty, which from_chars rejects. The time matches exactly because the clock has not moved
  // since OnShow.
  if (ec != std::errc() || end != shown.data() + shown.size() || value != AdFilterTime::GetLocalTime()) {
    __builtin_trap();
  }
  for (IAdFilter* filter :
       {static_cast<IAdFilter*>(&time), static_cast<IAdFilter*>(&first), static_cast<IAdFilter*>(&count)}) {
    filter->Reset();
  }
  return 0;
}
