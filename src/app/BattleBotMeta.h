// The bot's meta game between runs: collects the idle income (doubled), buys the cheapest line
// upgrade or research it can pay until nothing is affordable, cuts the longest research with the
// rewarded button, and takes the boosts at the start of a run. All through meta::MetaOperations,
// the calls the upgrade, research, income and boost buttons make.
#pragma once

#include <cstdint>
#include <vector>

namespace app {

struct MetaCounts {
  int32_t lineUpgrades = 0;
  int32_t research = 0;
  int32_t researchCuts = 0;
  int32_t idleCollects = 0;
  int64_t idleMoney = 0;  // offered income collected, before doubling
  int32_t boosts = 0;
};

class BattleBotMeta {
 public:
  // Between runs: income, then purchases. Returns the purchases made.
  int32_t Shop();
  // At the start of a run: both boosts.
  void TakeBoosts();

  // Line levels (2) and research levels (earn, rampage, kill money, damage, tap, catapult).
  static std::vector<int32_t> LineLevels();
  static std::vector<int32_t> ResearchLevels();

  const MetaCounts& counts() const { return counts_; }

 private:
  MetaCounts counts_;
};

}  // namespace app
