/*
 * Prefixes a sound name with audio/ and loads it through the current Runtime; an empty name
 * returns null first.
 */
#include "audio/SoundClips.h"

#include <string>

#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioSystem.h"

namespace Master {

std::shared_ptr<const engine::AudioClip> LoadSoundClip(std::string_view name) {
  if (name.empty()) return nullptr;
  return engine::Runtime::Current().audio().LoadClip("audio/" + std::string(name));
}

}  // namespace Master
