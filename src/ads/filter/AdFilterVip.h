// Blocks loading and showing for paying users. Keeps no saved state.
#pragma once

#include <string>
#include <utility>

#include "ads/filter/IAdFilter.h"
#include "ads/filter/VipAction.h"

namespace sdk::ad::filter {

class AdFilterVip final : public IAdFilter {
 public:
  explicit AdFilterVip(VipAction isVip) : _isVip(std::move(isVip)) {}

  bool Filter(const position::AdPosition& position) override;
  void OnShow(const position::AdPosition&) override {}
  std::string GetRecordKey() const override { return "vip"; }
  void Reset() override {}

 private:
  VipAction _isVip;
};

}  // namespace sdk::ad::filter
