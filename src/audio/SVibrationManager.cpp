/*
 * Keeps the saved vibration switch and a counter per key, while the plain vibrate calls have empty
 * bodies. Awake publishes the object in SystemState and loads the switch; from then on the static
 * limit call reaches the object through instance() and does nothing when there is none. Requests
 * raise a key's count, and Update hands the frame time to each item's Tick.
 */
#include "audio/SVibrationManager.h"

#include "core/PlayerPrefsMgr.h"
#include "core/base/SystemState.h"
#include "platform/engine/Time.h"

namespace Master {

namespace {

struct SVibrationManagerState {
  SVibrationManager* instance = nullptr;
};

}  // namespace

SVibrationManager* SVibrationManager::instance() { return SystemState::Of<SVibrationManagerState>().instance; }

void SVibrationManager::Awake() {
  SystemState::Of<SVibrationManagerState>().instance = this;
  _isVibrationOpen = PlayerPrefsMgr::GetInt(S_PREF_VIBRATION_OPEN, 1) == 1;
}

void SVibrationManager::OnDestroy() {
  // A newer object may have taken the slot in its own Awake, so only the current holder clears the
  // pointer.
  if (SystemState::Has<SVibrationManagerState>() && instance() == this) {
    SystemState::Of<SVibrationManagerState>().instance = nullptr;
  }
}

void SVibrationManager::isVibrationOpen(bool value) {
  if (value == _isVibrationOpen) return;
  _isVibrationOpen = value;
  PlayerPrefsMgr::SetInt(S_PREF_VIBRATION_OPEN, value ? 1 : 0);
  PlayerPrefsMgr::Save();
}

// Silent: this build reaches no device vibration.
void SVibrationManager::ShortVibrate() {}
void SVibrationManager::LongVibrate() {}

void SVibrationManager::ShortVibrateLimit(std::string_view key, float duration, int32_t limit) {
  if (SVibrationManager* self = instance()) self->DoShortVibrateLimit(key, duration, limit);
}

void SVibrationManager::DoShortVibrateLimit(std::string_view key, float duration, int32_t limit) {
  if (!_isVibrationOpen) return;
  if (auto it = _limits.find(key); it != _limits.end()) {
    LimitVibrateItem& item = it->second;
    item.duration = duration;
    item.limit = limit;
    // The count stops at the limit: with limit 2 and no Tick between, three calls for a new key
    // leave it at 1, 2 and 2.
    if (item.count < item.limit) ++item.count;
    return;
  }
  _limits.emplace(std::string(key), LimitVibrateItem{.passTime = 0, .count = 1, .duration = duration, .limit = limit});
}

const LimitVibrateItem* SVibrationManager::limitItem(std::string_view key) const {
  auto it = _limits.find(key);
  return it == _limits.end() ? nullptr : &it->second;
}

void SVibrationManager::Update() {
  const float dt = engine::Time::deltaTime();
  for (auto& [key, item] : _limits) item.Tick(dt);
}

}  // namespace Master
