// Scene loading over the current Runtime: builders registered by index and name
// (0 battle, 1 base), synchronous and background loads, the active scene.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace engine {

class SceneManager {
 public:
  static void RegisterScene(int index, std::string name, std::function<void()> build);
  // Destroys the active scene's objects (DontDestroyOnLoad ones survive), then builds the new
  // one. Outside a frame it happens now; inside Step it happens in the destroys slot.
  // Returns false (and logs) for an unknown scene.
  static bool LoadScene(int index);
  static bool LoadScene(const std::string& name);
  // nullptr for an unknown scene.
  static AsyncOperation* LoadSceneAsync(int index);
  static AsyncOperation* LoadSceneAsync(const std::string& name);
  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();
};

}  // namespace engine
