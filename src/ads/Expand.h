// Helpers for optional ad events: the text every SdkAd call sends.
#pragma once

#include <string>

#include "ads/AdEvent.h"

namespace sdk::ad {

class Expand {
 public:
  // The event's JSON text, or "{}" without an event.
  static std::string CheckToJson(const AdEvent* event);
};

}  // namespace sdk::ad
