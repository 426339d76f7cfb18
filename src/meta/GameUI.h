// The battle screen: money, gems, level and kill counters, and the pause, death and win
// windows with the scene changes behind their buttons.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/DataEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace battle {
class GameWallet;
class PlayerData;
class QuestManager;
}  // namespace battle

namespace meta {

class MAXReward;

// The raw pointers are references to scene objects and are not owned. The wallet is looked up in
// Awake and the other battle objects in Start if they are still null; labels and windows may stay
// null and are then skipped.
class GameUI : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PlayerDeath();
  // Opens the window and stores the sums, but pays nothing yet.
  void PlayerWinner(float money, int32_t gems);
  void AdsWinnerX2Money();
  void WinnewSetMoneyGems();
  void PauseActive();
  // Id 1 asks for the next level, id 2 reports a "restart" result first; another id just reloads.
  void RestartGame(int32_t id);
  // An id above 0 collects the pending win; otherwise it is left behind.
  void BackToBuildWinner(int32_t id);
  void NextLevel();
  void DeleteAllSaves();
  // Rewrites the money and gem labels 2 seconds later.
  void UpdateCurrencyText();
  void AddGameCounter(int32_t value);

  static int32_t countUnit();
  static int32_t gameCouner();

  bool isPause() const { return _isPause; }
  float gameTimer() const { return _gameTimer; }
  float pendingMoney() const { return _money; }
  int32_t pendingGems() const { return _gems; }

  engine::Text* _countDisplayText = nullptr;
  engine::Text* _levelDisplayText = nullptr;
  engine::Text* _killDisplayText = nullptr;
  engine::Text* _levelDeadDisplayText = nullptr;
  engine::Text* _MoneyDisplayText = nullptr;
  engine::Text* gemDispalyText = nullptr;
  engine::Text* gemDispalyText2 = nullptr;
  engine::GameObject* adsX2WinMoneyButton = nullptr;
  engine::GameObject* WinnerWindow = nullptr;
  engine::GameObject* DeadWindow = nullptr;
  engine::GameObject* PauseWindow = nullptr;
  // On leaving after a win the first is hidden and the second shown.
  std::array<engine::GameObject*, 2> _ButtonsLoading{};
  battle::PlayerData* _playerData = nullptr;
  battle::GameWallet* _wallet = nullptr;
  battle::QuestManager* _questManager = nullptr;
  MAXReward* _maxReward = nullptr;

 private:
  engine::Routine CurrencyTextLater();
  void WriteGems(int32_t gems);
  void WriteMoney(float money);
  void BeforeSceneChange();

  bool _isPause = false;
  float _money = 0;
  int32_t _gems = 0;
  // Summed from the frame time, so it stands still in a pause and runs twice as fast at double
  // speed.
  float _gameTimer = 0;
  // No kill count is -1, so the first Update writes the label even at 0.
  int32_t _shownKills = -1;
  // Shared ownership keeps the events alive for OnDestroy, even if their sender is destroyed
  // first.
  std::shared_ptr<battle::DataEventFloat> _moneyEvent;
  std::shared_ptr<battle::DataEvent> _gemsEvent;
  std::shared_ptr<battle::DataEvent> _levelEvent;
  // Listener ids in the order gems, money, level.
  std::array<int, 3> _listeners{};
};

}  // namespace meta
