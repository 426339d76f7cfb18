/*
 * Plays sound cues by index, skipping indexes outside the array, and starts the music cue from a
 * coroutine that first waits _delayTimer seconds.
 */
#include "meta/AudioManager.h"

namespace meta {

void AudioManager::SFXPlay(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Sfx.size()) return;
  Sfx[static_cast<size_t>(index)].Play();
}

int32_t AudioManager::plays(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= Sfx.size()) return 0;
  return Sfx[static_cast<size_t>(index)].plays;
}

engine::Routine MusicDelay::Play() {
  co_await engine::WaitForSeconds{_delayTimer};
  _auidoSource.Play();
}

}  // namespace meta
