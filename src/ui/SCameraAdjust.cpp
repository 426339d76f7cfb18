/*
 * Awake records the camera's own field of view, and Start multiplies it by a factor worked out
 * from the screen's shape. Listeners are then told through event 0, and those that subscribe later
 * are called at once because isFinishScale is set.
 */
#include "ui/SCameraAdjust.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/base/SystemState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace Master {
namespace {

struct CameraAdjustState {
  SCameraAdjust* _sInstance = nullptr;
};

std::string ShortFloat(float value) {
  char buffer[32];
  // Writes the shortest text that reads back as the same float, whatever the locale: 1.25 gives
  // "1.25".
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

void SCameraAdjust::Listener::OnFieldOfViewUpdate(const void* objKey, Action callback) {
  Add(objKey, 0, callback);
  if (isFinishScale && callback) callback();
}

SCameraAdjust* SCameraAdjust::instance() {
  return SystemState::Has<CameraAdjustState>() ? SystemState::Of<CameraAdjustState>()._sInstance : nullptr;
}

float SCameraAdjust::FactorFor(int width, int height, float maxScale) {
  float h = kDesignHeight;
  // A 1080 x 2400 screen has the ratio 2.22, above 1.78, so h is 2400 and the factor 1.25; 1080 x
  // 3240 would give 1.69 and is cut to a maxScale of 1.5. Wider screens, and a width of 0, keep
  // the factor 1.
  if (width > 0 && static_cast<float>(height) / static_cast<float>(width) > kDesignHeight / kDesignWidth) {
    // Halves go to the even neighbour.
    h = static_cast<float>(std::nearbyint(static_cast<double>(kDesignWidth) / width * height));
  }
  return std::min(h / kDesignHeight, maxScale);
}

void SCameraAdjust::Awake() {
  SystemState::Of<CameraAdjustState>()._sInstance = this;
  if (auto* camera = gameObject()->GetComponent<engine::Camera>()) _rawFieldOfView = camera->fieldOfView();
}

void SCameraAdjust::Start() {
  const float factor = FactorFor(engine::Screen::width(), engine::Screen::height(), _maxScale);
  engine::Debug::Log("CameraAdjust.fieldOfView:" + ShortFloat(factor));
  _fixScale = factor;
  if (auto* camera = gameObject()->GetComponent<engine::Camera>()) camera->fieldOfView(factor * _rawFieldOfView);
  // Set before the event goes out, so a listener added from inside a callback also runs at once.
  listener.isFinishScale = true;
  listener.EmitEvent(0);
}

void SCameraAdjust::OnDestroy() {
  // A newer component may have taken the slot; only its current holder clears it.
  if (instance() == this) SystemState::Of<CameraAdjustState>()._sInstance = nullptr;
}

}  // namespace Master
