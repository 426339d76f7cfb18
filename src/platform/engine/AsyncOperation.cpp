/*
 * Paces a scene load: three Advance calls raise the progress, later ones report whether activation
 * is allowed, until Finish marks it done.
 */
#include "platform/engine/AsyncOperation.h"

namespace engine {
namespace {
// Progress after each loading frame.
constexpr float kProgress[] = {0.3f, 0.6f, 0.9f};
constexpr int kLoadingFrames = 3;
}  // namespace

bool AsyncOperation::Advance() {
  if (done_) return false;
  if (framesLoaded_ < kLoadingFrames) {
    progress_ = kProgress[framesLoaded_++];
    return false;
  }
  return allowSceneActivation_;
}

void AsyncOperation::Finish() {
  progress_ = 1;
  done_ = true;
  // Comes last so that the callback sees progress 1 and isDone() true.
  if (completed_) completed_(*this);
}

}  // namespace engine
