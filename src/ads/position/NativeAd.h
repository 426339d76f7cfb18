// A native ad drawn into a rectangle of the screen; the rectangle is sent only when it changed.
#pragma once

#include <cstdint>
#include <string>

#include "ads/AdEvent.h"
#include "ads/position/AdPosition.h"

namespace sdk::ad::position {

class NativeAd final : public AdPosition {
 public:
  NativeAd(std::string name, int32_t positionId);

  std::string LogTag() const override;
  template <class... Filters>
  NativeAd& AddAdFilter(Filters... filters) {
    AdPosition::AddAdFilter(std::move(filters)...);
    return *this;
  }

  bool CheckFilter4Load() override { return CheckVipFilters(); }
  void updateXyWh(int32_t x, int32_t y, int32_t w, int32_t h);
  bool PreShow();
  void SetVisible(bool visible);
  void Load2Show(AdEvent* event = nullptr);
  void CloseAd();
  bool HasVisible() const { return _hasVisible; }
  bool IsFillView();

 private:
  void SendXyWh();

  bool _hasVisible = false;
  int32_t _x = 0;
  int32_t _y = 0;
  int32_t _w = 0;
  int32_t _h = 0;
  bool _change = true;
};

}  // namespace sdk::ad::position
