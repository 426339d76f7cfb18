/*
 * Collects the scene's research upgrades once at start and has each store its remaining time on
 * request.
 */
#include "meta/SaveTimers.h"

#include "meta/UpgradeDetails.h"
#include "platform/engine/Object.h"

namespace meta {

void SaveTimers::Start() {
  _upgradeDetails = engine::Object::FindObjectsOfType<UpgradeDetails>();
  _count = static_cast<int32_t>(_upgradeDetails.size());
}

void SaveTimers::SaveTimerEvent() {
  // Until Start has run the list is empty and nothing is stored.
  for (UpgradeDetails* upgrade : _upgradeDetails) upgrade->SaveTimer();
}

}  // namespace meta
