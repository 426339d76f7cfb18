// Pauses a number of show attempts between shows. Saved value: refused attempts since
// the last show, -1 when no show happened yet (or after a daily reset); a value below -1
// is logged and read as -1.
#pragma once

#include <cstdint>
#include <string>

#include "ads/filter/IAdFilter.h"

namespace sdk::ad::filter {

class AdFilterCount final : public IAdFilter {
 public:
  static constexpr const char* KEY_PREFIX = "AdFilter_Count__";

  AdFilterCount(const std::string& name, std::string abKey, int32_t defaultIntervalCount, bool needResetEverDay);

  bool Filter(const position::AdPosition& position) override;
  void OnShow(const position::AdPosition& position) override;
  std::string GetRecordKey() const override { return _key; }
  void Reset() override;
  // Takes the threshold from the A/B value, keeping the current one when there is none.
  void UpdateAbContent();

  int32_t intervalCount() const { return _intervalCount; }

 private:
  std::string _key;
  std::string _abKey;
  int32_t _intervalCount;
  bool _needResetEverDay;
};

}  // namespace sdk::ad::filter
