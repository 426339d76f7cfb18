// Refuses the first attempts ever made (or since a daily reset). Saved value: the number
// of checks so far; it grows with every check and stops at INT32_MAX. A negative one is
// logged and read as 0.
#pragma once

#include <cstdint>
#include <string>

#include "ads/filter/IAdFilter.h"

namespace sdk::ad::filter {

class AdFilterFirstNoShow final : public IAdFilter {
 public:
  static constexpr const char* KEY_PREFIX = "AdFilter_First__";

  AdFilterFirstNoShow(const std::string& name, std::string abKey, int32_t defaultNoShowTimes, bool needResetEverDay);

  bool Filter(const position::AdPosition& position) override;
  void OnShow(const position::AdPosition& position) override;
  std::string GetRecordKey() const override { return _key; }
  void Reset() override;
  void UpdateAbContent();

  int32_t firstNoShowTimes() const { return _firstNoShowTimes; }

 private:
  std::string _key;
  std::string _abKey;
  int32_t _firstNoShowTimes;
  bool _needResetEverDay;
};

}  // namespace sdk::ad::filter
