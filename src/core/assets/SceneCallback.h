// Hooks of a background scene load. OnSceneLoadStart/OnSceneLoadEnd return true to take
// over the scene's activation switch.
#pragma once

#include <string>

namespace engine {
class AsyncOperation;
}

namespace Master {

class SceneCallback {
 public:
  virtual ~SceneCallback() = default;
  virtual void OnSceneLoadFailed(const std::string& log) = 0;
  // false: SceneHelper holds activation back until loading is nearly done.
  virtual bool OnSceneLoadStart(engine::AsyncOperation& operation) = 0;
  // true: the callback activates the scene itself.
  virtual bool OnSceneLoadEnd(engine::AsyncOperation& operation) = 0;
};

}  // namespace Master
