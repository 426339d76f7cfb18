/*
 * Keeps the battle labels in step with the wallet, the player data and BattleState, and runs the
 * windows and scene changes. Start writes the first values and then subscribes to the change
 * events, which OnDestroy leaves again. PlayerWinner parks a win in _money and _gems,
 * AdsWinnerX2Money may double the money, and WinnewSetMoneyGems hands both to the wallet. The ways
 * out of the scene run the save hook and PlayerPrefs::Save before LoadScene.
 */
#include "meta/GameUI.h"

#include <string>

#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "core/base/NumberFormat.h"
#include "meta/MAXReward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"

namespace meta {

using battle::BattleHooks;
using battle::BattleState;
using engine::PlayerPrefs;

int32_t GameUI::countUnit() { return BattleState::Get().countUnit; }
int32_t GameUI::gameCouner() { return BattleState::Get().gameCouner; }

void GameUI::Awake() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  if (!PlayerPrefs::HasKey("tutorial")) PlayerPrefs::SetInt("tutorial", 1);
  // A first game counts as number 1; the key is not written until AddGameCounter runs.
  BattleState::Get().gameCouner = PlayerPrefs::HasKey("gameCouner") ? PlayerPrefs::GetInt("gameCouner") : 1;
}

void GameUI::Start() {
  if (_playerData == nullptr) _playerData = engine::FindObjectOfType<battle::PlayerData>();
  if (_questManager == nullptr) _questManager = engine::FindObjectOfType<battle::QuestManager>();
  if (_maxReward == nullptr) _maxReward = engine::FindObjectOfType<MAXReward>();
  BattleState::Get().countUnit = 0;
  // The level counts from 0 inside and from 1 on screen, so level 4 shows as "5".
  if (_levelDisplayText != nullptr && _playerData != nullptr) {
    _levelDisplayText->text(std::to_string(_playerData->GetLevel() + 1));
  }
  if (_wallet != nullptr) {
    if (_MoneyDisplayText != nullptr) _MoneyDisplayText->text(std::to_string(_wallet->GetMoney()));
    WriteGems(_wallet->GetGems());
    _moneyEvent = _wallet->MoneyChange;
    _gemsEvent = _wallet->GemsChange;
    // The callbacks capture this, so they must be removed before the component goes away.
    _listeners[0] = _gemsEvent->AddListener([this](int32_t gems) { WriteGems(gems); });
    _listeners[1] = _moneyEvent->AddListener([this](float money) { WriteMoney(money); });
  }
  if (_playerData != nullptr) {
    _levelEvent = _playerData->LevelChange;
    _listeners[2] = _levelEvent->AddListener([this](int32_t level) {
      if (_levelDisplayText != nullptr) _levelDisplayText->text(std::to_string(level + 1));
    });
  }
}

void GameUI::OnDestroy() {
  // An event pointer is null where Start found no wallet or player data, and there is then nothing
  // to remove.
  if (_gemsEvent) _gemsEvent->RemoveListener(_listeners[0]);
  if (_moneyEvent) _moneyEvent->RemoveListener(_listeners[1]);
  if (_levelEvent) _levelEvent->RemoveListener(_listeners[2]);
}

void GameUI::WriteGems(int32_t gems) {
  const std::string text = std::to_string(gems);
  if (gemDispalyText != nullptr) gemDispalyText->text(text);
  if (gemDispalyText2 != nullptr) gemDispalyText2->text(text);
}

void GameUI::WriteMoney(float money) {
  if (_MoneyDisplayText != nullptr) _MoneyDisplayText->text(Master::NumberFormat::Fixed(money, 0));
}

void GameUI::Update() {
  _gameTimer += engine::Time::deltaTime();
  const int32_t kills = countUnit();
  // The count is polled, but the text is rebuilt only when the number differs from the last one
  // shown.
  if (kills != _shownKills) {
    _shownKills = kills;
    if (_killDisplayText != nullptr) _killDisplayText->text(std::to_string(kills));
  }
}

void GameUI::UpdateCurrencyText() { StartCoroutine(CurrencyTextLater()); }

engine::Routine GameUI::CurrencyTextLater() {
  co_await engine::WaitForSeconds{2};
  if (_wallet == nullptr) co_return;
  WriteGems(_wallet->GetGems());
  if (_MoneyDisplayText != nullptr) _MoneyDisplayText->text(std::to_string(_wallet->GetMoney()));
}

void GameUI::AddGameCounter(int32_t value) {
  BattleState& state = BattleState::Get();
  state.gameCouner += value;
  PlayerPrefs::SetInt("gameCouner", state.gameCouner);
}

void GameUI::PlayerDeath() {
  BattleState& state = BattleState::Get();
  // Both values need the reset: PauseActive restores the clock from TimeScaleValue, so a 2 left
  // there would bring the double speed back.
  state.TimeScaleValue = 1;
  engine::Time::timeScale(1);
  const int32_t level = _playerData != nullptr ? _playerData->GetLevel() : 0;
  const BattleHooks& hooks = BattleHooks::Get();
  if (hooks.levelFinish) hooks.levelFinish(level + 1, "lose", state.gameCouner, _gameTimer);
  if (_levelDeadDisplayText != nullptr) _levelDeadDisplayText->text("Level " + std::to_string(level + 1));
  if (DeadWindow != nullptr) DeadWindow->SetActive(true);
}

void GameUI::PlayerWinner(float money, int32_t gems) {
  if (WinnerWindow != nullptr) WinnerWindow->SetActive(true);
  _money = money;
  _gems = gems;
}

void GameUI::AdsWinnerX2Money() {
  // Gems are not doubled: a win of 150 money and 3 gems becomes 300 and 3. Hiding the button below
  // keeps it from being pressed again.
  _money *= 2;
  if (_questManager != nullptr) _questManager->AdsX2WinMoneyText();
  if (adsX2WinMoneyButton != nullptr) adsX2WinMoneyButton->SetActive(false);
}

// Call this once per win: the pending sums are not cleared, so a second call would hand them to
// the wallet again.
void GameUI::WinnewSetMoneyGems() {
  if (_wallet != nullptr) {
    _wallet->SetMoney(_money);
    _wallet->SetGems(_gems);
  }
  if (_playerData != nullptr) _playerData->SetLevel();
}

void GameUI::PauseActive() {
  _isPause = !_isPause;
  if (PauseWindow != nullptr) PauseWindow->SetActive(_isPause);
  // Resuming goes back to TimeScaleValue and not to 1, so a running speed boost continues at 2.
  engine::Time::timeScale(_isPause ? 0 : BattleState::Get().TimeScaleValue);
}

void GameUI::BeforeSceneChange() {
  const BattleHooks& hooks = BattleHooks::Get();
  if (hooks.saveSessionAndTimers) hooks.saveSessionAndTimers();
}

void GameUI::RestartGame(int32_t id) {
  // The time scale is global: without this, a restart from the pause window would load the scene
  // with the clock at 0.
  engine::Time::timeScale(1);
  if (id == 2) {
    const BattleHooks& hooks = BattleHooks::Get();
    const int32_t level = _playerData != nullptr ? _playerData->GetLevel() : 0;
    if (hooks.levelFinish) hooks.levelFinish(level + 1, "restart", gameCouner(), _gameTimer);
  }
  if (id == 1) PlayerPrefs::SetInt("NextLevel", 1);
  // Raised after the report above, so a "restart" result carries the number of the game that just
  // ended.
  AddGameCounter(1);
  BeforeSceneChange();
  PlayerPrefs::Save();
  engine::SceneManager::LoadScene(0);
}

void GameUI::BackToBuildWinner(int32_t id) {
  if (_ButtonsLoading[0] != nullptr) _ButtonsLoading[0]->SetActive(false);
  if (_ButtonsLoading[1] != nullptr) _ButtonsLoading[1]->SetActive(true);
  engine::Time::timeScale(1);
  BeforeSceneChange();
  if (id > 0) WinnewSetMoneyGems();
  // Comes after the hook and the payout so that the preferences they write are stored before the
  // scene goes.
  PlayerPrefs::Save();
  engine::SceneManager::LoadScene(1);
}

void GameUI::NextLevel() {
  if (_ButtonsLoading[0] != nullptr) _ButtonsLoading[0]->SetActive(false);
  if (_ButtonsLoading[1] != nullptr) _ButtonsLoading[1]->SetActive(true);
  WinnewSetMoneyGems();
  PlayerPrefs::SetInt("NextLevel", 1);
  BeforeSceneChange();
  PlayerPrefs::Save();
  engine::SceneManager::LoadScene(0);
}

void GameUI::DeleteAllSaves() {
  // Clears the stored keys; values already loaded, such as the game counter in BattleState, stay
  // until they are read again.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
}

}  // namespace meta
