// Switches the screen orientation and swaps the UI design resolution to match,
// then reports completion once the screen width changed (or 30 frames passed).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/IOrientationHost.h"
#include "sdk/ScreenOrientation.h"

namespace sdk {

class ScreenOrientationController final : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kMaxWaitFrames = 30;

  // Created on a persistent "ScreenOrientationController" object on first use.
  static ScreenOrientationController* Instance();

  // Without a content scaler, complete runs at once and the error "uiContentScaler == null" is logged.
  void SwitchOrientation(ScreenOrientation orientation, std::function<void()> complete);

  // The screen and UI the switch works on; this build's default has no content scaler.
  void host(std::shared_ptr<IOrientationHost> value) { _host = std::move(value); }

  void Update() override;
  void OnDestroy() override;

 private:
  struct Shared {
    ScreenOrientationController* instance = nullptr;
  };
  // The controller remembered by Instance(), kept in the system state.
  static ScreenOrientationController*& _instance();

  std::shared_ptr<IOrientationHost> _host;
  std::function<void()> _complete;
  bool _waitComplete = false;
  int32_t _width = 0;
  int32_t _frame = 0;
};

}  // namespace sdk
