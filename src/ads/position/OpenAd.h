// An app-open ad: the filters are asked when it is prepared, not again when it is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdEvent.h"
#include "ads/position/AdPosition.h"

namespace sdk::ad::position {

class OpenAd final : public AdPosition {
 public:
  OpenAd(std::string name, int32_t positionId);

  std::string LogTag() const override;
  template <class... Filters>
  OpenAd& AddAdFilter(Filters... filters) {
    AdPosition::AddAdFilter(std::move(filters)...);
    return *this;
  }

  bool CheckFilter4Load() override { return CheckFilter4Show(); }
  bool PreShow();
  bool CheckShow(std::function<void()> closeAction, AdEvent* event = nullptr);

 protected:
  void onAdClosed() override;

 private:
  bool _hasLoadOpen = false;
  std::function<void()> _closeAction;
};

}  // namespace sdk::ad::position
