/*
 * Allows a position unless the supplied callback answers true; an empty callback allows too, and
 * only a refusal is logged.
 */
#include "ads/filter/AdFilterVip.h"

#include "ads/position/AdPosition.h"
#include "sdk/SdkLog.h"

namespace sdk::ad::filter {

bool AdFilterVip::Filter(const position::AdPosition& position) {
  if (!_isVip || !_isVip()) return true;
  sdk::SdkLog::Log(position.LogTag(), "is VIP,cannot LoadAd/Show");
  return false;
}

}  // namespace sdk::ad::filter
