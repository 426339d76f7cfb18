// The framework's sound service on the persistent "SPlayer" object: one music channel
// with a pitch glide, one channel for world sounds and one for UI sounds, per-key rate
// limits for repeated sounds, the saved music and sound switches, and pausing that
// follows the player's running state. Static operations act on `instance`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio/RateLimitItem.h"
#include "audio/TweenItem.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace Master {

class SAudioManager : public engine::MonoBehaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static constexpr const char* S_PREF_MUSIC_OPEN = "S_PREF_MUSIC_OPEN";
  static constexpr const char* S_PREF_SOUND_OPEN = "S_PREF_SOUND_OPEN";

  // The last one created; null when none lives.
  static SAudioManager* instance();

  static bool isMusicOpen();
  static void isMusicOpen(bool value);
  static bool isSoundOpen();
  static void isSoundOpen(bool value);
  static std::string currentMusicName();

  static void PlayMusic(std::string_view name);
  static void PlayMusic(const Clip& clip);
  static void StopMusic();
  static void MusicPitchTo(float value, float duration);

  static void PlaySound(const Clip& clip);
  static void PlaySound(std::string_view name);
  static void PlayUISound(const Clip& clip);
  static void PlayUISound(std::string_view name);
  // Plays the sound item of a UI package ("ui://Package/item") through the toolkit's root.
  static void PlayWidgetUISound(std::string_view url);

  static void PlaySoundLimit(const Clip& clip, std::string_view key, float duration, int32_t limit);
  static void PlaySoundLimit(const Clip& clip, float duration, int32_t limit);
  static void PlaySoundLimit(std::string_view name, float duration, int32_t limit);
  static void PlayUISoundLimit(const Clip& clip, std::string_view key, float duration, int32_t limit);
  static void PlayUISoundLimit(const Clip& clip, float duration, int32_t limit);
  static void PlayUISoundLimit(std::string_view name, float duration, int32_t limit);

  static bool AllowPlaySoundLimit(std::string_view key);
  static bool AllowPlaySoundLimit(const Clip& clip);
  static bool AllowPlayUISoundLimit(std::string_view key);
  static bool AllowPlayUISoundLimit(const Clip& clip);

  static void Pause();
  static void Resume();

  // The three channels, for whoever needs to look (tests, the toolkit's hook).
  engine::AudioSource* musicPlayer() const { return _musicPlayer; }
  engine::AudioSource* soundPlayer() const { return _soundPlayer; }
  engine::AudioSource* uiSoundPlayer() const { return _uiSoundPlayer; }
  const TweenItem& musicPitchTween() const { return _musicPitchTween; }
  bool isPause() const { return _isPause; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using LimitMap = std::map<std::string, LimitSoundItem, std::less<>>;

  void SetMusicOpen(bool value);
  void SetSoundOpen(bool value);
  void StartMusic(const Clip& clip);
  void DoStopMusic();
  void OnRunningChange();
  void ApplySoundSwitch();
  void DoPlaySound(const Clip& clip, bool isUI);
  void DoPlaySoundLimit(const Clip& clip, std::string_view key, float duration, int32_t limit, bool isUI);
  void DoPlaySoundLimitByName(std::string_view name, float duration, int32_t limit, bool isUI);
  bool DoAllowPlaySoundLimit(std::string_view key, bool isUI) const;
  engine::AudioSource* MakeSource(bool loop, bool bypassEffects, bool ignoreListenerPause);

  engine::AudioSource* _musicPlayer = nullptr;
  engine::AudioSource* _soundPlayer = nullptr;
  engine::AudioSource* _uiSoundPlayer = nullptr;
  Clip _currentMusicClip;
  std::string _currentMusicName;
  bool _isMusicOpen = true;
  bool _isSoundOpen = true;
  TweenItem _musicPitchTween;
  LimitMap _limitSounds;
  LimitMap _uiLimitSounds;
  bool _isMusicPlaying = false;
  bool _isPause = false;
};

}  // namespace Master
