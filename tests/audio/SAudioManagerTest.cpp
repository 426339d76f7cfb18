// The sound service: music and its switch, the glide, rate limits, pause and the running state.
#include <gtest/gtest.h>

#include "audio/AudioFixture.h"
#include "audio/SoundClips.h"
#include "core/PlayerPrefsMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"

namespace {

using Master::SAudioManager;
using Kind = engine::AudioRecord::Kind;

// Calls the static sound service as game code would, moves time on with StepFor, and compares the
// service's state with what reached the recording back end. Music, world sounds and UI sounds have
// separate sources, so the tests look at how each one answers to its switch, to the service's
// pause and to the listener's pause. Rate limits are followed by counting plays, where a refused
// call leaves no record. The fixture has already started the player, so each test begins with both
// switches on and no music chosen.
class SAudioManagerTest : public audiotest::AudioFixture {};

TEST_F(SAudioManagerTest, StartUpPutsTheServicesOnThePlayersObject) {
  engine::GameObject* host = engine::GameObject::Find("SPlayer");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetComponent<SAudioManager>(), SAudioManager::instance());
  EXPECT_EQ(host->GetComponent<Master::SVibrationManager>(), Master::SVibrationManager::instance());
  EXPECT_EQ(host->GetComponents<engine::AudioSource>().size(), 3u);
  EXPECT_TRUE(manager().musicPlayer()->loop());
  EXPECT_TRUE(manager().musicPlayer()->ignoreListenerPause());
  // World sounds are the only ones of the three that the listener's pause holds; music and UI
  // sounds play through it.
  EXPECT_FALSE(manager().soundPlayer()->ignoreListenerPause());
  EXPECT_TRUE(manager().uiSoundPlayer()->ignoreListenerPause());
  EXPECT_TRUE(SAudioManager::isMusicOpen());
  EXPECT_TRUE(SAudioManager::isSoundOpen());
}

TEST_F(SAudioManagerTest, MusicOffRemembersTheClipAndMusicOnPlaysItFromTheStart) {
  SAudioManager::isMusicOpen(false);
  SAudioManager::PlayMusic("music_menu");
  EXPECT_EQ(SAudioManager::currentMusicName(), "music_menu");
  EXPECT_EQ(Plays("music_menu"), 0u);
  // The default of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("S_PREF_MUSIC_OPEN", -1), 0);

  StepFor(0.5f);
  SAudioManager::isMusicOpen(true);
  ASSERT_EQ(Plays("music_menu"), 1u);
  const engine::AudioRecord& play = recorder->records().back();
  EXPECT_EQ(play.kind, Kind::Play);
  EXPECT_TRUE(play.loop);
  // Half a second went by with the music off, yet the clip starts at 0 and not at 0.5 s.
  EXPECT_FLOAT_EQ(play.time, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("S_PREF_MUSIC_OPEN", -1), 1);

  SAudioManager::isMusicOpen(false);
  EXPECT_FALSE(manager().musicPlayer()->isPlaying());
  EXPECT_EQ(recorder->Count(Kind::Stop, "music_menu"), 1u);
}

TEST_F(SAudioManagerTest, NewMusicReplacesTheOldAndStopMusicEndsIt) {
  SAudioManager::PlayMusic("music_menu");
  SAudioManager::PlayMusic(Master::LoadSoundClip("music_battle"));
  EXPECT_EQ(SAudioManager::currentMusicName(), "music_battle");
  EXPECT_EQ(recorder->live().size(), 1u);
  EXPECT_EQ(recorder->live().begin()->second.clip, "music_battle");
  SAudioManager::StopMusic();
  EXPECT_TRUE(recorder->live().empty());
  SAudioManager::StopMusic();  // not playing: nothing more
  // One stop comes from the track that was replaced and one from the first StopMusic.
  EXPECT_EQ(recorder->Count(Kind::Stop), 2u);
}

TEST_F(SAudioManagerTest, MissingClipsAreLoggedForMusicAndLimitedSoundsOnly) {
  engine::LogCapture log;
  SAudioManager::PlayMusic("no_such_track");
  SAudioManager::PlaySoundLimit("no_such_sound", 1, 2);
  SAudioManager::PlayUISoundLimit("no_such_ui_sound", 1, 2);
  SAudioManager::PlaySound("no_such_plain");
  SAudioManager::PlayUISound("no_such_plain");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "AudioManager->PlayMusic not found audio:no_such_track"), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "AudioManager->not found audio:no_such_sound"), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "AudioManager->not found audio:no_such_ui_sound"), 1u);
  EXPECT_EQ(log.Count("no_such_plain"), 0u);
  EXPECT_TRUE(recorder->records().empty());
  // A clip that is not found must not become the current music, or switching the music on later
  // would look for it again.
  EXPECT_EQ(SAudioManager::currentMusicName(), "");
}

TEST_F(SAudioManagerTest, ALimitedSoundPlaysAtMostLimitTimesAndReleasesOnePerDuration) {
  // The third call finds two plays counted against a limit of 2 and is dropped without a record.
  for (int i = 0; i < 3; ++i) SAudioManager::PlaySoundLimit("sfx_hit", 1, 2);
  EXPECT_EQ(Plays("sfx_hit"), 2u);
  EXPECT_FALSE(SAudioManager::AllowPlaySoundLimit("sfx_hit"));

  // One duration takes the count from 2 to 1, which leaves room for one of the next two calls: 2 +
  // 1 = 3 plays.
  StepFor(1);
  EXPECT_TRUE(SAudioManager::AllowPlaySoundLimit("sfx_hit"));
  SAudioManager::PlaySoundLimit("sfx_hit", 1, 2);
  SAudioManager::PlaySoundLimit("sfx_hit", 1, 2);
  EXPECT_EQ(Plays("sfx_hit"), 3u);

  StepFor(2);  // silence: both counted plays released
  SAudioManager::PlaySoundLimit("sfx_hit", 1, 2);
  SAudioManager::PlaySoundLimit("sfx_hit", 1, 2);
  SAudioManager::PlaySoundLimit("sfx_hit", 1, 2);
  // Two seconds released both counted plays, so two of the three calls pass: 3 + 2 = 5.
  EXPECT_EQ(Plays("sfx_hit"), 5u);
}

TEST_F(SAudioManagerTest, ALaterCallsLimitReplacesTheStoredOneBeforeTheCheck) {
  auto clip = Master::LoadSoundClip("sfx_hit");
  // The string is the key that plays are counted under, apart from the clip's own name.
  SAudioManager::PlaySoundLimit(clip, "hits", 5, 1);
  SAudioManager::PlaySoundLimit(clip, "hits", 5, 1);
  EXPECT_EQ(Plays("sfx_hit"), 1u);
  // With the limit raised from 1 to 3, the count of 1 allows two more plays and the third call is
  // refused, which makes 3 in all.
  SAudioManager::PlaySoundLimit(clip, "hits", 5, 3);
  SAudioManager::PlaySoundLimit(clip, "hits", 5, 3);
  SAudioManager::PlaySoundLimit(clip, "hits", 5, 3);
  EXPECT_EQ(Plays("sfx_hit"), 3u);
  // The duration was replaced too: 0.5 s now releases one.
  SAudioManager::PlaySoundLimit(clip, "hits", 0.5f, 3);
  // The call above is itself refused, as the count stands at 3 of 3, but it still stores its 0.5
  // s.
  StepFor(0.5f);
  EXPECT_TRUE(SAudioManager::AllowPlaySoundLimit("hits"));
}

TEST_F(SAudioManagerTest, WorldAndUiLimitsAreCountedApartOnTheirOwnSources) {
  auto clip = Master::LoadSoundClip("ui_click");
  SAudioManager::PlaySoundLimit(clip, 1, 1);
  SAudioManager::PlayUISoundLimit(clip, 1, 1);
  SAudioManager::PlayUISoundLimit(clip, 1, 1);
  // One play comes from the world source and one from the UI source; the second UI call is over
  // its limit of 1.
  EXPECT_EQ(Plays("ui_click"), 2u);
  EXPECT_FALSE(SAudioManager::AllowPlaySoundLimit(clip));
  EXPECT_FALSE(SAudioManager::AllowPlayUISoundLimit(clip));
  // A key with no item yet is allowed, while an empty clip is refused outright.
  EXPECT_TRUE(SAudioManager::AllowPlayUISoundLimit("never_played"));
  EXPECT_FALSE(SAudioManager::AllowPlaySoundLimit(SAudioManager::Clip{}));
  EXPECT_FALSE(manager().soundPlayer()->ignoreListenerPause());
  EXPECT_EQ(recorder->live().size(), 2u);
}

TEST_F(SAudioManagerTest, WhilePausedUiAndLimitedSoundsAreSkippedAndWorldSoundsAreHeld) {
  SAudioManager::PlayMusic("music_menu");
  SAudioManager::Pause();
  EXPECT_TRUE(manager().isPause());
  EXPECT_TRUE(engine::AudioListener::pause());
  // Music ignores the listener's pause, so the service has to pause its source as well.
  EXPECT_FALSE(manager().musicPlayer()->isPlaying());

  SAudioManager::PlayUISound("ui_click");
  SAudioManager::PlaySoundLimit("sfx_hit", 1, 5);
  SAudioManager::PlayUISoundLimit("sfx_hit", 1, 5);
  SAudioManager::PlayWidgetUISound("ui://Common/click");
  EXPECT_EQ(Plays("ui_click"), 0u);
  EXPECT_EQ(Plays("sfx_hit"), 0u);
  EXPECT_TRUE(SAudioManager::AllowPlaySoundLimit("sfx_hit"));  // no item was made

  SAudioManager::PlaySound("sfx_mine");
  // Unlike the sounds above, a plain world sound is started at once but held by the listener's
  // pause, and it becomes audible on Resume.
  ASSERT_EQ(Plays("sfx_mine"), 1u);
  EXPECT_TRUE(recorder->live().rbegin()->second.mix.paused);

  SAudioManager::Resume();
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_TRUE(manager().musicPlayer()->isPlaying());
  EXPECT_FALSE(recorder->live().rbegin()->second.mix.paused);
}

TEST_F(SAudioManagerTest, ThePitchGlideIsLinearAndEndsExactlyOnItsValue) {
  SAudioManager::PlayMusic("music_battle");
  // From the pitch of 1 to 2 in one second, so halfway through it stands at 1.5.
  SAudioManager::MusicPitchTo(2, 1);
  StepFor(0.5f);
  EXPECT_FLOAT_EQ(manager().musicPlayer()->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(recorder->live().begin()->second.mix.pitch, 1.5f);
  StepFor(0.75f);
  // 1.25 s have passed, beyond the end of the glide. The comparison is exact because the last step
  // must set the target itself, with no rounding left over from the frames.
  EXPECT_EQ(manager().musicPlayer()->pitch(), 2.0f);
  EXPECT_FALSE(manager().musicPitchTween().running);

  // The next glide starts from where the last one ended.
  SAudioManager::MusicPitchTo(1, 2);
  // Halfway from 2 to 1 over two seconds is 1.5 again; a start from the original pitch of 1 would
  // give 1.
  StepFor(1);
  EXPECT_FLOAT_EQ(manager().musicPlayer()->pitch(), 1.5f);
  // No duration: straight to the value on the next frame.
  SAudioManager::MusicPitchTo(0.5f, 0);
  Step();
  EXPECT_EQ(manager().musicPlayer()->pitch(), 0.5f);
}

TEST_F(SAudioManagerTest, TheListenerFollowsTheRunningStateWhileSoundIsOn) {
  Master::SPlayer::AddPauseGame();
  EXPECT_TRUE(engine::AudioListener::pause());
  Master::SPlayer::CostPauseGame();
  EXPECT_FALSE(engine::AudioListener::pause());

  SAudioManager::isSoundOpen(false);
  Master::SPlayer::isRunning(false);
  // With the sound switched off, a change of the running state leaves the listener alone.
  EXPECT_FALSE(engine::AudioListener::pause());
  SAudioManager::isSoundOpen(true);
  // Goes back to running first, so that the next line is a real change of state made with the
  // sound on.
  Master::SPlayer::isRunning(true);
  Master::SPlayer::isRunning(false);
  EXPECT_TRUE(engine::AudioListener::pause());
}

TEST_F(SAudioManagerTest, SoundOffSilencesPlainAndLimitedSounds) {
  SAudioManager::isSoundOpen(false);
  SAudioManager::PlaySound("sfx_mine");
  SAudioManager::PlayUISound("ui_click");
  SAudioManager::PlaySoundLimit("sfx_hit", 1, 2);
  EXPECT_TRUE(recorder->records().empty());
}

TEST_F(SAudioManagerTest, SwitchesAreSavedAndComeBackAfterARestart) {
  SAudioManager::isMusicOpen(false);
  SAudioManager::isSoundOpen(false);
  Master::SVibrationManager::instance()->isVibrationOpen(false);
  // The new Runtime shares only the data folder with the old one, so the values below must come
  // from the saved preferences.
  Restart();
  EXPECT_FALSE(SAudioManager::isMusicOpen());
  EXPECT_FALSE(SAudioManager::isSoundOpen());
  EXPECT_FALSE(Master::SVibrationManager::instance()->isVibrationOpen());

  SAudioManager::isSoundOpen(true);
  Restart();
  // Only the sound switch was changed between the two restarts; the music switch keeps its own
  // saved value.
  EXPECT_FALSE(SAudioManager::isMusicOpen());
  EXPECT_TRUE(SAudioManager::isSoundOpen());
}

}  // namespace
