// Progress of a background scene load. progress() rises to 0.9 over a few frames and stays
// there while allowSceneActivation is false; once allowed the scene swaps in, progress is 1
// and isDone() turns true. Owned by the runtime for its whole life.
#pragma once

#include <functional>

namespace engine {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  // Called once when the operation is done (after the new scene was built).
  void completed(std::function<void(AsyncOperation&)> callback) { completed_ = std::move(callback); }

  explicit AsyncOperation(int sceneIndex) : sceneIndex_(sceneIndex) {}
  int sceneIndex() const { return sceneIndex_; }
  // Advances loading by one frame; true when the scene should be activated now.
  bool Advance();
  void Finish();

 private:
  int sceneIndex_;
  int framesLoaded_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool allowSceneActivation_ = true;
  std::function<void(AsyncOperation&)> completed_;
};

}  // namespace engine
