// Listener of an ad position: (position number, what happened). A Delegate, so
// RemoveAdListener can find the one that was added.
#pragma once

#include <cstdint>

#include "ads/AdType.h"
#include "core/base/Delegate.h"

namespace sdk::ad {

using AdAction = Master::Delegate<void(int32_t position, AdType type)>;

}  // namespace sdk::ad
