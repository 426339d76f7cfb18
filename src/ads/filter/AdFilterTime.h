// Keeps a minimum time between shows. Saved value: decimal text of the last show time in
// Unix milliseconds, "0" = never. Text that does not parse, and a time before 1970 or after
// 2200, is logged and read as "0".
#pragma once

#include <cstdint>
#include <string>

#include "ads/filter/IAdFilter.h"

namespace sdk::ad::filter {

class AdFilterTime final : public IAdFilter {
 public:
  static constexpr const char* KEY_PREFIX = "AdFilter_Time__";

  AdFilterTime(const std::string& name, std::string abKey, int32_t defaultTimeInterval, bool needResetEverDay);

  bool Filter(const position::AdPosition& position) override;
  void OnShow(const position::AdPosition& position) override;
  std::string GetRecordKey() const override { return _key; }
  void Reset() override;
  void UpdateAbContent();

  int32_t intervalTime() const { return _intervalTime; }

  // The engine clock's current UTC time in Unix milliseconds.
  static int64_t GetLocalTime();

 private:
  int64_t ReadLastShowTime() const;

  std::string _key;
  std::string _abKey;
  int32_t _intervalTime;  // seconds
  bool _needResetEverDay;
};

}  // namespace sdk::ad::filter
