// A SceneCallback from two optional functions; setting one means taking over activation at that point.
#pragma once

#include <functional>
#include <string>

#include "core/assets/SceneCallback.h"

namespace Master {

class SimpleSceneCallbackImpl : public SceneCallback {
 public:
  using Hook = std::function<void(engine::AsyncOperation&)>;

  SimpleSceneCallbackImpl() = default;
  SimpleSceneCallbackImpl(Hook start, Hook end) : sceneLoadStart(std::move(start)), sceneLoadEnd(std::move(end)) {}

  void OnSceneLoadFailed(const std::string& log) override;
  bool OnSceneLoadStart(engine::AsyncOperation& operation) override;
  bool OnSceneLoadEnd(engine::AsyncOperation& operation) override;

  Hook sceneLoadStart;
  Hook sceneLoadEnd;
};

}  // namespace Master
