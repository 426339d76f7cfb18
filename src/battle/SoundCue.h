// A sound a scene object plays. The engine has no audio source yet, so a cue records each
// play (count and frame); the presentation layer can read it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Time.h"

namespace battle {

struct SoundCue {
  std::string clip;
  int32_t plays = 0;
  int32_t lastFrame = -1;

  void Play() {
    ++plays;
    lastFrame = engine::Time::frameCount();
  }
};

}  // namespace battle
