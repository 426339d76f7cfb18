// A banner at the top or bottom of the screen. Its layout is sent once, with the first
// show; later shows only switch its visibility.
#pragma once

#include <cstdint>
#include <string>

#include "ads/AdEvent.h"
#include "ads/position/AdPosition.h"

namespace sdk::ad::position {

class BannerAd final : public AdPosition {
 public:
  BannerAd(std::string name, int32_t positionId, bool isTop);

  std::string LogTag() const override;
  template <class... Filters>
  BannerAd& AddAdFilter(Filters... filters) {
    AdPosition::AddAdFilter(std::move(filters)...);
    return *this;
  }

  bool CheckFilter4Load() override { return CheckVipFilters(); }
  void setMargin(int32_t left, int32_t top, int32_t right, int32_t bottom);
  bool PreShow();
  void SetVisible(bool visible, AdEvent* event = nullptr);
  bool HasVisible() const { return _hasVisible; }

 private:
  bool _hasLoading = false;
  bool _hasVisible = false;
  bool _isTop;
  int32_t _marginLeft = 0;
  int32_t _marginRight = 0;
  int32_t _marginTop = 0;
  int32_t _marginBottom = 0;
};

}  // namespace sdk::ad::position
