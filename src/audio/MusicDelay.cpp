/*
 * Looks up the object's audio source in Awake and plays it from a coroutine once the delay has
 * passed.
 */
#include "audio/MusicDelay.h"

#include "platform/engine/audio/AudioSource.h"

namespace Master {

void MusicDelay::Awake() { _auidoSource = GetComponent<engine::AudioSource>(); }

void MusicDelay::StartMusic() { StartCoroutine(PlayAfterDelay()); }

engine::Routine MusicDelay::PlayAfterDelay() {
  co_await engine::WaitForSeconds{_delayTimer};
  if (_auidoSource) _auidoSource->Play();
}

}  // namespace Master
