/*
 * Plays music, game sounds and UI sounds through three audio sources on one object. The static
 * calls look up the live instance, which Awake registers in the system state and OnDestroy clears;
 * without one, play requests do nothing. Two saved switches, a pause flag and counters per key
 * decide whether a request is heard. Update releases the counters over time and moves the music's
 * pitch.
 */
#include "audio/SAudioManager.h"

#include <string>

#include "audio/SoundClips.h"
#include "audio/ToolkitSound.h"
#include "core/PlayerPrefsMgr.h"
#include "core/SPlayer.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"

namespace Master {

namespace {

// Held in the system state, so the pointer goes when that state is reset.
struct SAudioManagerState {
  SAudioManager* instance = nullptr;
};

SAudioManager* Live() { return SystemState::Of<SAudioManagerState>().instance; }

// A switch that was never saved reads as 1, so music and sound start out on.
bool LoadSwitch(const char* key) { return PlayerPrefsMgr::GetInt(key, 1) == 1; }

void SaveSwitch(const char* key, bool value) {
  PlayerPrefsMgr::SetInt(key, value ? 1 : 0);
  PlayerPrefsMgr::Save();
}

}  // namespace

SAudioManager* SAudioManager::instance() { return Live(); }

engine::AudioSource* SAudioManager::MakeSource(bool loop, bool bypassEffects, bool ignoreListenerPause) {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->playOnAwake(false);
  source->mute(false);
  source->bypassListenerEffects(false);
  source->bypassReverbZones(false);
  source->loop(loop);
  source->bypassEffects(bypassEffects);
  source->ignoreListenerPause(ignoreListenerPause);
  return source;
}

void SAudioManager::Awake() {
  SystemState::Of<SAudioManagerState>().instance = this;
  // Music and UI sounds ignore the listener's pause, while game sounds obey it. Pausing the
  // listener alone therefore silences only the game sounds of these three.
  _musicPlayer = MakeSource(true, false, true);
  _musicPlayer->pitch(1);
  _soundPlayer = MakeSource(false, true, false);
  _uiSoundPlayer = MakeSource(false, true, true);
  // Set directly rather than through the setters, which would save the values again; Start then
  // applies the sound switch.
  _isMusicOpen = LoadSwitch(S_PREF_MUSIC_OPEN);
  _isSoundOpen = LoadSwitch(S_PREF_SOUND_OPEN);
}

void SAudioManager::Start() {
  // `this` is also the key under which OnDestroy removes the callback, which must not outlive the
  // object.
  SPlayer::listener().OnRunningChange(this, [this] { OnRunningChange(); });
  ApplySoundSwitch();
}

void SAudioManager::OnDestroy() {
  // The Runtime's end may already have ended the system state: nothing is left to unhook then.
  if (SystemState::Has<SPlayer>()) SPlayer::listener().Remove(this);
  // Clears the pointer only if it is still this object, so a newer instance that has taken over
  // stays registered.
  if (SystemState::Has<SAudioManagerState>() && Live() == this)
    SystemState::Of<SAudioManagerState>().instance = nullptr;
}

void SAudioManager::OnRunningChange() {
  // With the sound switch off, the listener is left as it is.
  if (_isSoundOpen) engine::AudioListener::pause(!SPlayer::isRunning());
}

void SAudioManager::ApplySoundSwitch() {
  ToolkitSound::SetEnabled(_isSoundOpen);
  if (_isSoundOpen) ToolkitSound::IgnoreListenerPause();
}

bool SAudioManager::isMusicOpen() {
  const SAudioManager* self = Live();
  return self && self->_isMusicOpen;
}
void SAudioManager::isMusicOpen(bool value) {
  if (SAudioManager* self = Live()) self->SetMusicOpen(value);
}
bool SAudioManager::isSoundOpen() {
  const SAudioManager* self = Live();
  return self && self->_isSoundOpen;
}
void SAudioManager::isSoundOpen(bool value) {
  if (SAudioManager* self = Live()) self->SetSoundOpen(value);
}
std::string SAudioManager::currentMusicName() {
  const SAudioManager* self = Live();
  return self ? self->_currentMusicName : std::string();
}

void SAudioManager::SetMusicOpen(bool value) {
  // Setting the same value again must not restart the music from its beginning or write the
  // setting once more.
  if (value == _isMusicOpen) return;
  _isMusicOpen = value;
  SaveSwitch(S_PREF_MUSIC_OPEN, value);
  if (value) {
    // Starts the last music asked for, even if that request came while music was off.
    StartMusic(_currentMusicClip);
  } else {
    DoStopMusic();
  }
}

void SAudioManager::SetSoundOpen(bool value) {
  if (value == _isSoundOpen) return;
  _isSoundOpen = value;
  SaveSwitch(S_PREF_SOUND_OPEN, value);
  ApplySoundSwitch();
}

void SAudioManager::PlayMusic(std::string_view name) {
  SAudioManager* self = Live();
  if (!self || name.empty()) return;
  Clip clip = LoadSoundClip(name);
  // The name and clip change only after a successful load, so a wrong name leaves the current
  // music playing.
  if (!clip) {
    engine::Debug::LogError("AudioManager->PlayMusic not found audio:" + std::string(name));
    return;
  }
  self->_currentMusicName = std::string(name);
  self->StartMusic(clip);
}

void SAudioManager::PlayMusic(const Clip& clip) {
  SAudioManager* self = Live();
  if (!self || !clip) return;
  self->_currentMusicName = clip->name();
  self->StartMusic(clip);
}

void SAudioManager::StartMusic(const Clip& clip) {
  // Remembered before the switch is checked, so that SetMusicOpen can start it later.
  _currentMusicClip = clip;
  if (!_isMusicOpen || !clip) return;
  _musicPlayer->Stop();
  _musicPlayer->clip(clip);
  _musicPlayer->Play();
  _isMusicPlaying = true;
}

void SAudioManager::StopMusic() {
  if (SAudioManager* self = Live()) self->DoStopMusic();
}

void SAudioManager::DoStopMusic() {
  if (!_isMusicPlaying) return;
  _isMusicPlaying = false;
  _musicPlayer->Stop();
}

void SAudioManager::MusicPitchTo(float value, float duration) {
  // Only starts the tween; Update carries its value to the player frame by frame.
  if (SAudioManager* self = Live()) self->_musicPitchTween.Start(value, duration);
}

void SAudioManager::Update() {
  const float dt = engine::Time::deltaTime();
  if (_musicPitchTween.running) {
    _musicPitchTween.Tick(dt);
    // Applied after the tick even if that tick ended the tween, so the final value is not lost.
    _musicPlayer->pitch(_musicPitchTween.curValue);
  }
  // Each key gives back one request per duration. With a duration of 0.5, three counted requests
  // take about 1.5 seconds to clear.
  for (auto& [key, item] : _limitSounds) item.Tick(dt);
  for (auto& [key, item] : _uiLimitSounds) item.Tick(dt);
}

void SAudioManager::DoPlaySound(const Clip& clip, bool isUI) {
  if (!_isSoundOpen || !clip) return;
  if (isUI) {
    // The UI player ignores the listener's pause, so the pause flag has to be tested here; game
    // sounds are held by the listener.
    if (!_isPause) _uiSoundPlayer->PlayOneShot(clip);
  } else {
    _soundPlayer->PlayOneShot(clip);
  }
}

void SAudioManager::PlaySound(const Clip& clip) {
  if (SAudioManager* self = Live()) self->DoPlaySound(clip, false);
}
void SAudioManager::PlaySound(std::string_view name) {
  SAudioManager* self = Live();
  if (!self) return;
  // A clip that is not found is dropped here without an error from this method, unlike in
  // PlayMusic.
  if (Clip clip = LoadSoundClip(name)) self->DoPlaySound(clip, false);
}
void SAudioManager::PlayUISound(const Clip& clip) {
  if (SAudioManager* self = Live()) self->DoPlaySound(clip, true);
}
void SAudioManager::PlayUISound(std::string_view name) {
  SAudioManager* self = Live();
  if (!self) return;
  if (Clip clip = LoadSoundClip(name)) self->DoPlaySound(clip, true);
}

void SAudioManager::PlayWidgetUISound(std::string_view url) {
  const SAudioManager* self = Live();
  // The toolkit plays this sound itself, past DoPlaySound, so the switch and the pause are checked
  // here.
  if (!self || !self->_isSoundOpen || self->_isPause) return;
  ToolkitSound::PlayPackageSound(url);
}

// Plays a sound unless too many requests for its key still count. With a limit of 2, the first
// request stores a count of 1, the second raises it to 2 and the third is dropped until Update has
// released one. UI and game sounds count separately, even under the same key.
void SAudioManager::DoPlaySoundLimit(const Clip& clip, std::string_view key, float duration, int32_t limit, bool isUI) {
  if (!_soundPlayer || !_isSoundOpen || _isPause) return;
  LimitMap& items = isUI ? _uiLimitSounds : _limitSounds;
  if (auto it = items.find(key); it != items.end()) {
    LimitSoundItem& item = it->second;
    // The latest caller's duration and limit replace the stored ones. The running clock is kept,
    // so a release may come sooner than a full duration after this request.
    item.duration = duration;
    item.limit = limit;
    if (item.count >= item.limit) return;
    ++item.count;
  } else {
    items.emplace(std::string(key), LimitSoundItem{.passTime = 0, .count = 1, .duration = duration, .limit = limit});
  }
  (isUI ? _uiSoundPlayer : _soundPlayer)->PlayOneShot(clip);
}

void SAudioManager::DoPlaySoundLimitByName(std::string_view name, float duration, int32_t limit, bool isUI) {
  Clip clip = LoadSoundClip(name);
  if (!clip) {
    engine::Debug::LogError("AudioManager->not found audio:" + std::string(name));
    return;
  }
  // The name doubles as the key of the limit.
  DoPlaySoundLimit(clip, name, duration, limit, isUI);
}

void SAudioManager::PlaySoundLimit(const Clip& clip, std::string_view key, float duration, int32_t limit) {
  SAudioManager* self = Live();
  if (self && clip) self->DoPlaySoundLimit(clip, key, duration, limit, false);
}
void SAudioManager::PlaySoundLimit(const Clip& clip, float duration, int32_t limit) {
  SAudioManager* self = Live();
  if (self && clip) self->DoPlaySoundLimit(clip, clip->name(), duration, limit, false);
}
void SAudioManager::PlaySoundLimit(std::string_view name, float duration, int32_t limit) {
  if (SAudioManager* self = Live()) self->DoPlaySoundLimitByName(name, duration, limit, false);
}
void SAudioManager::PlayUISoundLimit(const Clip& clip, std::string_view key, float duration, int32_t limit) {
  SAudioManager* self = Live();
  if (self && clip) self->DoPlaySoundLimit(clip, key, duration, limit, true);
}
void SAudioManager::PlayUISoundLimit(const Clip& clip, float duration, int32_t limit) {
  SAudioManager* self = Live();
  if (self && clip) self->DoPlaySoundLimit(clip, clip->name(), duration, limit, true);
}
void SAudioManager::PlayUISoundLimit(std::string_view name, float duration, int32_t limit) {
  if (SAudioManager* self = Live()) self->DoPlaySoundLimitByName(name, duration, limit, true);
}

// Only looks and counts nothing. A key not yet requested is allowed.
bool SAudioManager::DoAllowPlaySoundLimit(std::string_view key, bool isUI) const {
  const LimitMap& items = isUI ? _uiLimitSounds : _limitSounds;
  auto it = items.find(key);
  return it == items.end() || it->second.count < it->second.limit;
}

bool SAudioManager::AllowPlaySoundLimit(std::string_view key) {
  const SAudioManager* self = Live();
  // Without a live instance the answer is yes, although a play request would then do nothing.
  return !self || self->DoAllowPlaySoundLimit(key, false);
}
// A null clip is refused before its name is read.
bool SAudioManager::AllowPlaySoundLimit(const Clip& clip) { return clip && AllowPlaySoundLimit(clip->name()); }
bool SAudioManager::AllowPlayUISoundLimit(std::string_view key) {
  const SAudioManager* self = Live();
  return !self || self->DoAllowPlaySoundLimit(key, true);
}
bool SAudioManager::AllowPlayUISoundLimit(const Clip& clip) { return clip && AllowPlayUISoundLimit(clip->name()); }

void SAudioManager::Pause() {
  SAudioManager* self = Live();
  // Pauses are not counted: after two calls to Pause, a single Resume ends the pause.
  if (!self || self->_isPause) return;
  self->_isPause = true;
  // Needed besides the listener's pause, which the music player ignores.
  self->_musicPlayer->Pause();
  engine::AudioListener::pause(true);
}

void SAudioManager::Resume() {
  SAudioManager* self = Live();
  if (!self || !self->_isPause) return;
  self->_isPause = false;
  // Continues where Pause held the music, whereas StartMusic would begin the clip again.
  self->_musicPlayer->UnPause();
  engine::AudioListener::pause(false);
}

}  // namespace Master
