// Loads a scene in the background on a persistent "[SceneHelper]" object, one load at a
// time, letting a SceneCallback hold back or take over the scene's activation.
#pragma once

#include <memory>
#include <string>

#include "core/assets/SceneCallback.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Master {

class SceneHelper : public engine::MonoBehaviour {
 public:
  static constexpr const char* TAG = "SceneHelper";
  static constexpr float kActivationProgress = 0.8f;

  // Created on first use, on an object that survives scene loads.
  static SceneHelper* instance();
  // true when the load was started; false while another load runs or for an empty name.
  [[nodiscard]] static bool LoadSceneAsync(const std::string& sceneName, const std::string& from,
                                           std::shared_ptr<SceneCallback> callback = nullptr);
  static bool isSceneLoading() { return State().isSceneLoading; }

  void OnDestroy() override;

 private:
  static engine::Routine LoadRoutine(std::string sceneName, std::shared_ptr<SceneCallback> callback);

  // Kept in the system state.
  struct Shared {
    SceneHelper* instance = nullptr;
    bool isSceneLoading = false;
  };
  static Shared& State();
};

}  // namespace Master
