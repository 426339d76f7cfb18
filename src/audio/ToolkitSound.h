// The UI toolkit's sounds: the root's switch, and the stage's sound player, which plays
// package sound items through an engine audio source on the persistent "Stage" object.
#pragma once

#include <string_view>

namespace engine {
class AudioSource;
}

namespace Master {

class ToolkitSound {
 public:
  // Turns the current root's sounds on or off; nothing without a stage.
  static void SetEnabled(bool enabled);
  // The stage's audio source plays on while the engine's listener is paused.
  static void IgnoreListenerPause();
  // Has the root play the package item at url once (the root gets no item if it is not a sound).
  static void PlayPackageSound(std::string_view url);
  // Gives the current stage a sound player when it has none.
  static void Install();
  // The stage's audio source, or null until a sound was played or the player was installed.
  static engine::AudioSource* stageSource();
};

}  // namespace Master
