/*
 * Gives static access to the economy of the current scene by looking up the responsible component
 * on every call and forwarding to it. No pointer is kept between calls, so a scene change needs no
 * reset here. Reads fall back to 0 or false when the component is missing. Several actions judge
 * their success by comparing state before and after the forwarded call.
 */
#include "meta/MetaOperations.h"

#include "battle/GameWallet.h"
#include "meta/AdsButton.h"
#include "meta/EarnBuild.h"
#include "meta/MAXReward.h"
#include "meta/ShopPop.h"
#include "meta/UpgradeDetails.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/Object.h"

namespace meta {

namespace {

// Returns the first upgrade whose id matches, or null, which every caller has to check.
WarriorsCoreUpgrade* Line(int32_t line) {
  for (WarriorsCoreUpgrade* upgrade : engine::Object::FindObjectsOfType<WarriorsCoreUpgrade>()) {
    if (upgrade->id == line) return upgrade;
  }
  return nullptr;
}

// Same search as Line, but over the research upgrades and their Id.
UpgradeDetails* ResearchOf(int32_t id) {
  for (UpgradeDetails* upgrade : engine::Object::FindObjectsOfType<UpgradeDetails>()) {
    if (upgrade->Id == id) return upgrade;
  }
  return nullptr;
}

battle::GameWallet* Wallet() { return engine::FindObjectOfType<battle::GameWallet>(); }

}  // namespace

float MetaOperations::Money() {
  battle::GameWallet* wallet = Wallet();
  return wallet != nullptr ? wallet->money() : 0;
}

int32_t MetaOperations::Gems() {
  battle::GameWallet* wallet = Wallet();
  return wallet != nullptr ? wallet->GetGems() : 0;
}

int32_t MetaOperations::LineLevel(int32_t line) {
  WarriorsCoreUpgrade* upgrade = Line(line);
  return upgrade != nullptr ? upgrade->currentLevel : 0;
}

int32_t MetaOperations::LinePrice(int32_t line) {
  WarriorsCoreUpgrade* upgrade = Line(line);
  return upgrade != nullptr ? upgrade->GetCurrentPrice() : 0;
}

// Success is read from the level itself: if Upgrade refuses, currentLevel stays the same and the
// result is false.
bool MetaOperations::BuyLineUpgrade(int32_t line) {
  WarriorsCoreUpgrade* upgrade = Line(line);
  if (upgrade == nullptr) return false;
  const int32_t before = upgrade->currentLevel;
  upgrade->Upgrade();
  return upgrade->currentLevel != before;
}

int32_t MetaOperations::ResearchLevel(int32_t id) {
  UpgradeDetails* upgrade = ResearchOf(id);
  return upgrade != nullptr ? upgrade->Level : 0;
}

int32_t MetaOperations::ResearchPrice(int32_t id) {
  UpgradeDetails* upgrade = ResearchOf(id);
  return upgrade != nullptr ? upgrade->GetCurrentPrice() : 0;
}

bool MetaOperations::IsResearching(int32_t id) {
  UpgradeDetails* upgrade = ResearchOf(id);
  return upgrade != nullptr && upgrade->IsResearching();
}

// The timer field counts only while a research runs, so an idle upgrade reports 0 whatever the
// field holds.
float MetaOperations::ResearchTimeLeft(int32_t id) {
  UpgradeDetails* upgrade = ResearchOf(id);
  return upgrade != nullptr && upgrade->IsResearching() ? upgrade->timer : 0;
}

bool MetaOperations::BuyResearch(int32_t id) {
  UpgradeDetails* upgrade = ResearchOf(id);
  if (upgrade == nullptr) return false;
  upgrade->Upgrade();
  return upgrade->IsResearching();
}

bool MetaOperations::FinishResearchWithGems(int32_t id) {
  UpgradeDetails* upgrade = ResearchOf(id);
  if (upgrade == nullptr || !upgrade->IsResearching()) return false;
  // GemUpgradeProcess returns nothing, so a changed gem balance is the sign that it charged. The
  // research itself ends later, in UpgradeDetails::Update, and IsResearching can still be true
  // right after this call.
  const int32_t gems = Gems();
  upgrade->GemUpgradeProcess();
  return Gems() != gems;
}

bool MetaOperations::CutResearchWithReward(int32_t id) {
  UpgradeDetails* upgrade = ResearchOf(id);
  if (upgrade == nullptr || !upgrade->IsResearching()) return false;
  // A running research always accepts the cut, so no comparison is needed here.
  upgrade->AdsUpgradeProcess();
  return true;
}

int32_t MetaOperations::OfflineIncome() {
  EarnBuild* earn = engine::FindObjectOfType<EarnBuild>();
  return earn != nullptr ? earn->OfflineEarn : 0;
}

bool MetaOperations::CollectIdleIncome() {
  EarnBuild* earn = engine::FindObjectOfType<EarnBuild>();
  // With no income waiting the window is left alone and the call reports no effect; the two
  // operations below use the same test.
  if (earn == nullptr || earn->OfflineEarn <= 0) return false;
  earn->CloseWindow();
  return true;
}

bool MetaOperations::CollectIdleIncomeX2() {
  EarnBuild* earn = engine::FindObjectOfType<EarnBuild>();
  if (earn == nullptr || earn->OfflineEarn <= 0) return false;
  earn->AdsCollectX2();
  return true;
}

bool MetaOperations::DiscardIdleIncome() {
  EarnBuild* earn = engine::FindObjectOfType<EarnBuild>();
  if (earn == nullptr || earn->OfflineEarn <= 0) return false;
  earn->Close();
  return true;
}

int32_t MetaOperations::IncomePerMinute() {
  EarnBuild* earn = engine::FindObjectOfType<EarnBuild>();
  // The building's level is itself the figure returned: level 3 reads as 3 per minute.
  return earn != nullptr ? earn->level : 0;
}

bool MetaOperations::StartBoost(int32_t id) {
  AdsButton* bar = engine::FindObjectOfType<AdsButton>();
  // The negative test comes before the cast, since a negative id would turn into a huge size_t.
  // With two timers, ids 0 and 1 pass and 2 is refused.
  if (bar == nullptr || id < 0 || static_cast<size_t>(id) >= bar->generalSpellTimers.size()) return false;
  bar->UseAdsSpell(id);
  return true;
}

bool MetaOperations::IsBoostRunning(int32_t id) {
  AdsButton* bar = engine::FindObjectOfType<AdsButton>();
  return bar != nullptr && bar->IsRunning(id);
}

bool MetaOperations::ExchangeGems(int32_t index) {
  ShopPop* shop = engine::FindObjectOfType<ShopPop>();
  return shop != nullptr && shop->Exchange(index);
}

bool MetaOperations::TakeChestReward() {
  MAXReward* reward = engine::FindObjectOfType<MAXReward>();
  // The result is AdsGetReward's own answer for the chest gold id.
  return reward != nullptr && reward->AdsGetReward(MAXReward::kChestGold);
}

}  // namespace meta
