/*
 * Resolves the camera through the current stage, and stores the screen size together with the
 * inverse of the content scale.
 */
#include "platform/uitk/StageCamera.h"

#include "platform/uitk/Stage.h"

namespace uitk {

StageCamera* StageCamera::CheckMainCamera() {
  Stage* stage = Stage::Current();
  return stage != nullptr ? stage->CheckMainCamera() : nullptr;
}

StageCamera* StageCamera::main() {
  Stage* stage = Stage::Current();
  return stage != nullptr ? stage->camera() : nullptr;
}

void StageCamera::SetScreen(int width, int height, float contentScale) {
  _screenWidth = width;
  _screenHeight = height;
  // A scale of 2 gives 0.5; zero or below falls back to 1.
  _unitsPerPixel = contentScale > 0 ? 1.0f / contentScale : 1.0f;
}

}  // namespace uitk
