/*
 * Plays effects by their position in a list and sets the mute flag on the scene's audio sources.
 */
#include "audio/AudioManager.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/audio/AudioSource.h"

namespace Master {

void AudioManager::RemapReferences(const engine::ObjectRemap& remap) {
  // The reference lets Remap change the pointer stored in the list.
  for (engine::AudioSource*& source : Sfx) remap.Remap(source);
}

void AudioManager::SFXPlay(size_t index) {
  if (index >= Sfx.size() || Sfx[index] == nullptr) {
    engine::Debug::LogError("AudioManager->SFXPlay no effect at index:" + std::to_string(index));
    return;
  }
  Sfx[index]->Play();
}

void AudioManager::MuteAudio(bool mute) {
  // Searched on each call, so newly added sources are included.
  _audios = engine::Object::FindObjectsOfType<engine::AudioSource>();
  for (engine::AudioSource* source : _audios) source->mute(mute);
}

}  // namespace Master
