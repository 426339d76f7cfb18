// The listener of the current Runtime's audio: a master volume and a pause that holds every
// source except those set to ignore it.
#pragma once

namespace engine {

class AudioListener {
 public:
  static float volume();
  // Clamped to 0..1.
  static void volume(float value);
  static bool pause();
  static void pause(bool value);
};

}  // namespace engine
