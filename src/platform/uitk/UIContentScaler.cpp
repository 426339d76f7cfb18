/*
 * Derives the factor between design units and screen pixels and passes it to the root and the
 * camera. SetDesignResolution stores its input and reruns ApplyChange, which works from the
 * stage's screen size at that moment.
 */
#include "platform/uitk/UIContentScaler.h"

#include <algorithm>

#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/StageCamera.h"

namespace uitk {

UIContentScaler* UIContentScaler::Current() {
  Stage* stage = Stage::Current();
  return stage != nullptr ? &stage->contentScaler() : nullptr;
}

float UIContentScaler::scaleFactor() {
  UIContentScaler* scaler = Current();
  return scaler != nullptr ? scaler->factor() : 1.0f;
}

void UIContentScaler::SetDesignResolution(int width, int height, ScreenMatchMode mode) {
  // At least 1, because ApplyChange divides by both.
  _designX = std::max(1, width);
  _designY = std::max(1, height);
  _mode = mode;
  ApplyChange();
}

void UIContentScaler::ApplyChange() {
  const float sw = static_cast<float>(std::max(1, _stage->screenWidth()));
  const float sh = static_cast<float>(std::max(1, _stage->screenHeight()));
  const float rx = sw / static_cast<float>(_designX);
  const float ry = sh / static_cast<float>(_designY);
  switch (_mode) {
    // The smaller ratio fits the whole design area: 1080 x 1920 on a 1080 x 2400 screen gives
    // min(1, 1.25) = 1, and the root becomes 1080 x 2400.
    case ScreenMatchMode::MatchWidthOrHeight: _factor = std::min(rx, ry); break;
    case ScreenMatchMode::MatchWidth: _factor = rx; break;
    case ScreenMatchMode::MatchHeight: _factor = ry; break;
  }
  if (GRoot* root = _stage->root()) {
    root->SetScale(_factor, _factor);
    root->SetSize(sw / _factor, sh / _factor);
  }
  if (StageCamera* camera = _stage->camera()) camera->SetScreen(_stage->screenWidth(), _stage->screenHeight(), _factor);
}

}  // namespace uitk
