// The battle's process-wide values (the statics of its scene objects) and the hooks later
// subsystems install. They live in the system state, so tests start each case afresh.
#pragma once

#include <cstdint>
#include <functional>

namespace battle {

struct BattleState {
  // MenuUI.IsGame: the run is in progress.
  bool IsGame = false;
  // QuestManager.isWinner and ContinueCounter.
  bool isWinner = false;
  int32_t ContinueCounter = 0;
  // MainBuild.Isdead.
  bool Isdead = false;
  // GameUI.countUnit and gameCouner.
  int32_t countUnit = 0;
  int32_t gameCouner = 0;
  // TapDamage.TapDamageValue and BoostDamage.damage.
  int32_t TapDamageValue = 2;
  int32_t damage = 1;
  // IncomeMoney.MoneyForKill; AdsButton.MoneyBonusX and TimeScaleValue; Boost.TimeScaleValue.
  float MoneyForKill = 0.4f;
  int32_t MoneyBonusX = 1;
  float TimeScaleValue = 1;
  float BoostTimeScaleValue = 1;
  // Tutorial.isTutorial: true once the tutorial is over.
  bool isTutorial = false;

  static BattleState& Get();
};

// Calls the battle makes into subsystems that arrive later (account, payments, analytics,
// upgrades). An empty hook is skipped: nothing is pretended.
struct BattleHooks {
  // Whether an account is logged in, and the web payment manager's gem save (Part of the shell).
  std::function<bool()> isLoggedIn;
  std::function<void(int32_t gems)> saveGems;
  // Level analytics: start (type, level, games) and finish (level, result, games, seconds).
  std::function<void(const char* type, int32_t level, int32_t games)> levelStart;
  std::function<void(int32_t level, const char* result, int32_t games, float seconds)> levelFinish;
  // Saves the session time and the research timers before a scene change.
  std::function<void()> saveSessionAndTimers;

  static BattleHooks& Get();
};

}  // namespace battle
