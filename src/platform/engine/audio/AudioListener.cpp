/*
 * Forwards each static call to the audio system of the current Runtime, so volume and pause belong
 * to that Runtime and nothing is stored here.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() { return Runtime::Current().audio().listenerVolume(); }
void AudioListener::volume(float value) { Runtime::Current().audio().listenerVolume(value); }
bool AudioListener::pause() { return Runtime::Current().audio().listenerPause(); }
void AudioListener::pause(bool value) { Runtime::Current().audio().listenerPause(value); }

}  // namespace engine
