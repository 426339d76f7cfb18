// Composes the battle scene (index 0) and the base (index 1) from the scene data and
// registers both with the engine's SceneManager.
#pragma once

#include <string>

namespace scenes {

class BattleSceneBuilder {
 public:
  static constexpr int kBattleScene = 0;
  static constexpr int kBaseScene = 1;

  // Builds scene 0 into the active scene; false (and the data's message logged as an error)
  // when the scene data is missing or broken.
  static bool Build();
  static bool BuildBase();
  // The message of the last failed Build, empty after a good one.
  static const std::string& lastError();
};

// Registers scene 0 ("Battle") and scene 1 ("Base").
void RegisterScenes();

}  // namespace scenes
