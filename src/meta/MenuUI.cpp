/*
 * Switches the battle scene between its menu and a running game, and restores the few stored
 * values the menu shows. Awake puts the shared IsGame flag and the level panels in the menu state
 * and finds the helpers that Start and StartGame use. Start fills the labels and, when a
 * "NextLevel" key is stored, goes straight into StartGame without waiting for the player.
 */
#include "meta/MenuUI.h"

#include <string>

#include "audio/AudioManager.h"
#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "battle/PlayerData.h"
#include "battle/RandomChest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"

namespace meta {

using battle::BattleHooks;
using battle::BattleState;
using engine::PlayerPrefs;

// Both overloads go to the shared BattleState, so the menu holds no copy that could disagree with
// the battle's flag.
bool MenuUI::IsGame() { return BattleState::Get().IsGame; }
void MenuUI::IsGame(bool value) { BattleState::Get().IsGame = value; }

void MenuUI::Awake() {
  IsGame(false);
  if (PlayerInfoLevel[0] != nullptr) PlayerInfoLevel[0]->SetActive(true);
  if (PlayerInfoLevel[1] != nullptr) PlayerInfoLevel[1]->SetActive(false);
  if (_audioManager == nullptr) _audioManager = GetComponent<Master::AudioManager>();
  if (_playerData == nullptr) _playerData = engine::FindObjectOfType<battle::PlayerData>();
  if (_randomChest == nullptr) _randomChest = engine::FindObjectOfType<battle::RandomChest>();
}

void MenuUI::Start() {
  engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  // Records count from 0 and labels from 1: a record of 4 shows as 5, and a missing PlayerData
  // shows 1.
  const int32_t record = _playerData != nullptr ? _playerData->GetRecordLevel() : 0;
  for (engine::Text* label : RecordLevelDisplayText) {
    if (label != nullptr) label->text(std::to_string(record + 1));
  }
  // The key is a one-time request: it is deleted once used, so the next Start without it stays on
  // the menu.
  if (PlayerPrefs::HasKey("NextLevel")) {
    StartGame();
    PlayerPrefs::DeleteKey("NextLevel");
  }
  if (PlayerPrefs::HasKey("username") && _usernameText != nullptr) {
    _usernameText->text(PlayerPrefs::GetString("username"));
  }
}

void MenuUI::StartGame() {
  BattleState& state = BattleState::Get();
  // Without a stored "TutorialUI" key the screens still switch below, but IsGame keeps its value.
  if (PlayerPrefs::HasKey("TutorialUI")) state.IsGame = true;
  // Only a fresh run resets the continue counter and reports a level start; a stored
  // "_waveLevelContinue" skips both.
  if (!PlayerPrefs::HasKey("_waveLevelContinue")) {
    state.ContinueCounter = 0;
    const BattleHooks& hooks = BattleHooks::Get();
    const int32_t level = _playerData != nullptr ? _playerData->GetLevel() : 0;
    if (hooks.levelStart) hooks.levelStart("normal", level + 1, state.gameCouner);
  }
  if (_randomChest != nullptr) _randomChest->StartChestTimer();
  if (_pauseButton != nullptr) _pauseButton->SetActive(true);
  if (_audioManager != nullptr) _audioManager->SFXPlay(7);
  if (GameUIWrapper != nullptr) GameUIWrapper->SetActive(true);
  if (MenuUIWrapper != nullptr) MenuUIWrapper->SetActive(false);
  if (PlayerInfoLevel[0] != nullptr) PlayerInfoLevel[0]->SetActive(false);
  if (PlayerInfoLevel[1] != nullptr) PlayerInfoLevel[1]->SetActive(true);
  engine::Time::timeScale(state.TimeScaleValue);
}

void MenuUI::SaveUserName() {
  if (_usernameText != nullptr) PlayerPrefs::SetString("username", _usernameText->text());
}

}  // namespace meta
