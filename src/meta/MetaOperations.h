// The meta game's player operations on the current battle scene, the same calls its buttons
// make: line upgrades, research (buy, gem finish, rewarded cut), idle income, boosts, the
// exchange and the chest reward. A bot or a tool drives the economy through these. Each
// returns whether it had an effect; a missing scene object reads as no effect.
#pragma once

#include <cstdint>

namespace meta {

class MetaOperations {
 public:
  // Research upgrades by the bonus they raise (their Id in assets/meta/research.json).
  enum Research : int32_t { kEarn = 0, kRampage = 1, kMoneyPerKill = 2, kDamage = 3, kTap = 4, kCatapult = 5 };

  static float Money();
  static int32_t Gems();

  static int32_t LineLevel(int32_t line);
  static int32_t LinePrice(int32_t line);
  // Charges the price and levels the line; without the money nothing is bought.
  static bool BuyLineUpgrade(int32_t line);

  static int32_t ResearchLevel(int32_t id);
  static int32_t ResearchPrice(int32_t id);
  static bool IsResearching(int32_t id);
  // Seconds left of a running research (0 when idle).
  static float ResearchTimeLeft(int32_t id);
  static bool BuyResearch(int32_t id);
  static bool FinishResearchWithGems(int32_t id);
  static bool CutResearchWithReward(int32_t id);

  // The offline income waiting to be collected, and its collect / double / discard.
  static int32_t OfflineIncome();
  static bool CollectIdleIncome();
  static bool CollectIdleIncomeX2();
  static bool DiscardIdleIncome();
  static int32_t IncomePerMinute();

  // Boost 0 speed, 1 money.
  static bool StartBoost(int32_t id);
  static bool IsBoostRunning(int32_t id);

  static bool ExchangeGems(int32_t index);
  static bool TakeChestReward();
};

}  // namespace meta
