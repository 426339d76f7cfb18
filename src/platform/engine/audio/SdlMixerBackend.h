// The device back end: SDL2_mixer opens the device and decodes clips; the voices are mixed
// in its music hook, so pitch (playback speed) works on every voice.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerBackend {
 public:
  // Null, with the reason, when no audio device opens.
  static std::unique_ptr<AudioBackend> Open(std::string& problem);
};

}  // namespace engine
