/*
 * Runs an orientation switch in two stages: SwitchOrientation stores the callback and sends the
 * request, then Update polls each frame until the width changes or the wait runs out. Instance
 * creates the controller and OnDestroy clears the shared pointer to it, so a later Instance call
 * builds a new one.
 */
#include "sdk/ScreenOrientationController.h"

#include <algorithm>
#include <utility>

#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace sdk {

namespace {

// This build's UI toolkit has no content scaler.
class NoScalerHost final : public IOrientationHost {
 public:
  IContentScaler* FindContentScaler() override { return nullptr; }
  int32_t screenWidth() const override { return 0; }
  void RequestOrientation(ScreenOrientation) override {}
};

}  // namespace

// Returns a reference, so that callers can write the slot as well as read it.
ScreenOrientationController*& ScreenOrientationController::_instance() {
  return Master::SystemState::Of<Shared>().instance;
}

ScreenOrientationController* ScreenOrientationController::Instance() {
  ScreenOrientationController*& instance = _instance();
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("ScreenOrientationController");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<ScreenOrientationController>();
  }
  return instance;
}

void ScreenOrientationController::OnDestroy() {
  // A controller other than the remembered one leaves the slot alone.
  if (_instance() == this) _instance() = nullptr;
}

void ScreenOrientationController::SwitchOrientation(ScreenOrientation orientation, std::function<void()> complete) {
  if (!_host) _host = std::make_shared<NoScalerHost>();
  IContentScaler* scaler = _host->FindContentScaler();
  if (!scaler) {
    if (complete) complete();
    engine::Debug::LogError("uiContentScaler == null");
    return;
  }
  _complete = std::move(complete);
  _frame = 0;
  _waitComplete = true;
  // Read before the request, so that a host which changes its width at once is still noticed by
  // Update.
  _width = _host->screenWidth();
  _host->RequestOrientation(orientation);
  const float larger = std::max(scaler->designWidth(), scaler->designHeight());
  const float smaller = std::min(scaler->designWidth(), scaler->designHeight());
  // With a design of 1080 by 1920, LandscapeLeft sets 1920 by 1080 and Portrait sets 1080 by 1920,
  // whichever way round the scaler stood before.
  if (orientation == ScreenOrientation::LandscapeLeft) {
    scaler->SetDesignResolution(larger, smaller);
  } else {
    scaler->SetDesignResolution(smaller, larger);
  }
}

void ScreenOrientationController::Update() {
  if (!_waitComplete) return;
  ++_frame;
  // The counter is raised first and compared with >, so the wait gives up on the 31st Update.
  if (_host->screenWidth() != _width || _frame > kMaxWaitFrames) {
    _waitComplete = false;
    // The state is cleared before the callback runs, so the callback can start another switch
    // without its new wait being wiped.
    auto complete = std::move(_complete);
    _complete = nullptr;
    if (complete) complete();
  }
}

}  // namespace sdk
