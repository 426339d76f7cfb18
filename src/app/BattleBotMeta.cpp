/*
 * Spends the bot's money between runs: it asks MetaOperations for prices, levels and timers and
 * calls its buy operations, so the class itself stores nothing but counters. Shop collects income
 * before it buys, and cuts research time last, so that research bought a moment earlier can be the
 * one cut.
 */
#include "app/BattleBotMeta.h"

#include "meta/MetaOperations.h"

namespace app {
namespace {

using meta::MetaOperations;

constexpr int32_t kLines = 2;
// Research the bot buys (the catapult research only changes a label).
constexpr int32_t kResearch[] = {MetaOperations::kEarn, MetaOperations::kRampage, MetaOperations::kMoneyPerKill,
                                 MetaOperations::kDamage, MetaOperations::kTap};

}  // namespace

int32_t BattleBotMeta::Shop() {
  // The offer is read before collecting because the counter needs the amount from before doubling.
  if (const int32_t offered = MetaOperations::OfflineIncome(); offered > 0 && MetaOperations::CollectIdleIncomeX2()) {
    ++counts_.idleCollects;
    counts_.idleMoney += offered;
  }
  int32_t bought = 0;
  // Prices are read afresh on each pass. A refused purchase leaves the loop, since trying the same
  // choice again could go on for ever.
  for (;;) {
    int32_t bestPrice = 0;
    int32_t bestLine = -1;
    int32_t bestResearch = -1;
    for (int32_t line = 0; line < kLines; ++line) {
      const int32_t price = MetaOperations::LinePrice(line);
      if (price > 0 && (bestPrice == 0 || price < bestPrice)) bestPrice = price, bestLine = line, bestResearch = -1;
    }
    for (int32_t id : kResearch) {
      if (MetaOperations::IsResearching(id)) continue;
      const int32_t price = MetaOperations::ResearchPrice(id);
      // Clearing bestLine matters, as the purchase below tests it first.
      if (price > 0 && (bestPrice == 0 || price < bestPrice)) bestPrice = price, bestResearch = id, bestLine = -1;
    }
    if (bestPrice == 0 || MetaOperations::Money() < static_cast<float>(bestPrice)) break;
    if (bestLine >= 0) {
      if (!MetaOperations::BuyLineUpgrade(bestLine)) break;
      ++counts_.lineUpgrades;
    } else {
      if (!MetaOperations::BuyResearch(bestResearch)) break;
      ++counts_.research;
    }
    ++bought;
  }
  // One rewarded cut on the research with the most time left.
  int32_t longest = -1;
  // Starting from 0 leaves longest at -1 when no research has time left, and then no cut is
  // requested.
  float left = 0;
  for (int32_t id : kResearch) {
    if (MetaOperations::ResearchTimeLeft(id) > left) left = MetaOperations::ResearchTimeLeft(id), longest = id;
  }
  if (longest >= 0 && MetaOperations::CutResearchWithReward(longest)) ++counts_.researchCuts;
  return bought;
}

void BattleBotMeta::TakeBoosts() {
  for (int32_t id = 0; id < 2; ++id) {
    if (!MetaOperations::IsBoostRunning(id) && MetaOperations::StartBoost(id)) ++counts_.boosts;
  }
}

std::vector<int32_t> BattleBotMeta::LineLevels() {
  std::vector<int32_t> levels;
  for (int32_t line = 0; line < kLines; ++line) levels.push_back(MetaOperations::LineLevel(line));
  return levels;
}

std::vector<int32_t> BattleBotMeta::ResearchLevels() {
  std::vector<int32_t> levels;
  // The index in the result is the research id.
  for (int32_t id = 0; id <= MetaOperations::kCatapult; ++id) levels.push_back(MetaOperations::ResearchLevel(id));
  return levels;
}

}  // namespace app
