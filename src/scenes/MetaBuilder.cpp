// The meta game's objects in the battle scene: the session clock (first of all roots), the
// bonus holders raised by research, the research upgrades, the income building, the boost bar,
// the exchange, the analytics hooks, and a plain upgrades window with their buttons.
#include <string>

#include "battle/DamageBonuses.h"
#include "battle/GameWallet.h"
#include "battle/Rampage.h"
#include "meta/AdsButton.h"
#include "meta/AppMetEvents.h"
#include "meta/EarnBuild.h"
#include "meta/IncomeMoney.h"
#include "meta/MetaHooks.h"
#include "meta/MetaState.h"
#include "meta/SaveTimers.h"
#include "meta/ShopPop.h"
#include "meta/TimeLastSession.h"
#include "meta/UpgradeCatapults.h"
#include "meta/UpgradeDetails.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BattleSceneParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

// Both the height of a row and the step to the next one, so rows in the upgrades window sit edge
// to edge.
constexpr float kRowHeight = 120;

// The object carrying the one bonus component a research upgrade raises.
engine::GameObject* BonusHolder(engine::GameObject* parent, const std::string& bonus, BattleSceneParts& parts,
                                meta::EarnBuild*& earn) {
  // Rampage already lives in the scene, so its research raises that object instead of a second
  // component. If it is absent, the call falls through and returns a plain object named Rampage
  // with no component, as for a bonus name that no line below matches.
  if (bonus == "Rampage" && parts.rampage != nullptr) return parts.rampage->gameObject();
  engine::GameObject* holder = Make(bonus, parent);
  // Written through the reference, which is how BuildResearch learns that the income building
  // exists; other bonuses leave it untouched.
  if (bonus == "EarnBuild") earn = holder->AddComponent<meta::EarnBuild>();
  if (bonus == "IncomeMoney") holder->AddComponent<meta::IncomeMoney>();
  if (bonus == "BoostDamage") holder->AddComponent<battle::BoostDamage>();
  if (bonus == "TapDamage") holder->AddComponent<battle::TapDamage>();
  return holder;
}

void BuildResearch(engine::GameObject* root, engine::GameObject* window, BattleSceneParts& parts,
                   const meta::MetaData& data) {
  engine::GameObject* bonuses = Make("Bonuses", root);
  meta::EarnBuild* earn = nullptr;
  float y = 1180;
  for (const meta::ResearchData& row : data.research) {
    engine::GameObject* object = Make("Research" + std::to_string(row.Id), root);
    // The catapult bonus goes on the research object itself, next to the UpgradeDetails it is
    // linked to below, so that row makes no holder under Bonuses.
    engine::GameObject* holder =
        row.bonus == "UpgradeCatapults" ? object : BonusHolder(bonuses, row.bonus, parts, earn);
    auto* research = object->AddComponent<meta::UpgradeDetails>();
    research->Id = row.Id;
    research->TimeResearch = row.TimeResearch;
    research->Price = row.Price;
    research->gemPrice = row.gemPrice;
    research->ActiveElemeny = holder;
    research->_wallet = parts.wallet;
    if (row.bonus == "UpgradeCatapults") {
      auto* catapults = object->AddComponent<meta::UpgradeCatapults>();
      catapults->_attack = data.catapultAttack;
      catapults->_upgradeDetails = research;
    }
    engine::GameObject* line = Make("ResearchRow" + std::to_string(row.Id), window);
    AddLabel(line, "Name", row.bonus, 160, y, 300, kRowHeight, 32);
    research->LevelDisplayText = AddLabel(line, "Level", "1", 460, y, 80, kRowHeight, 32);
    // The two state objects use the same columns from x 560 on: price and Buy in slot 0, timer,
    // gem price and two buttons in slot 1. Shown together they would overlap.
    research->activeObjects[0] = Make("Idle", line);
    research->activeObjects[1] = Make("Researching", line);
    research->priceDisplayText = AddLabel(research->activeObjects[0], "Price", "", 560, y, 160, kRowHeight, 32);
    AddButton(research->activeObjects[0], "Buy", 740, y, 160, kRowHeight, [research] { research->Upgrade(); });
    research->timerDisplayText = AddLabel(research->activeObjects[1], "Timer", "", 560, y, 160, kRowHeight, 28);
    research->gemPriceDisplayText = AddLabel(research->activeObjects[1], "Gems", "", 720, y, 80, kRowHeight, 28);
    AddButton(research->activeObjects[1], "GemFinish", 800, y, 60, kRowHeight,
              [research] { research->GemUpgradeProcess(); });
    AddButton(research->activeObjects[1], "RewardCut", 870, y, 60, kRowHeight,
              [research] { research->AdsUpgradeProcess(); });
    research->researchProgressDisplay =
        AddImage(research->activeObjects[1], "Fill", 160, y - 10, 740, 8, palette::kGold);
    // The first row sits at 1180 and the eighth at 1180 - 7 * 120 = 340. A ninth, at 220, would
    // fall below the panel, whose bottom edge BuildMeta sets at 300.
    y -= kRowHeight;
  }
  if (earn != nullptr) {
    engine::GameObject* offline = Make("EarnWindow", parts.canvas);
    AddImage(offline, "Panel", 140, 760, 800, 400, palette::kPanel);
    earn->_earnOfflineDisplayText = AddLabel(offline, "Offline", "", 172, 1000, 736, 96, 56);
    AddButton(offline, "Collect", 172, 800, 220, 120, [earn] { earn->CloseWindow(); });
    AddButton(offline, "CollectX2", 430, 800, 220, 120, [earn] { earn->AdsCollectX2(); });
    AddButton(offline, "Close", 688, 800, 220, 120, [earn] { earn->Close(); });
    offline->SetActive(false);
    earn->EarnWindow = offline;
    // By now y has stepped past the last research row: after three rows (1180, 1060, 940) this
    // label lands at 820.
    earn->_earnDisplayText = AddLabel(window, "Earn", "", 160, y, 400, kRowHeight, 32);
  }
  root->AddComponent<meta::SaveTimers>();
}

void BuildLineButtons(engine::GameObject* window, BattleSceneParts& parts) {
  // Two rows reach down to 1380, clear of the first research row, whose top is 1180 + 120 = 1300.
  // A third would start at 1260 and overlap it.
  float y = 1500;
  for (meta::WarriorsCoreUpgrade* line : parts.lines) {
    // A null line is skipped before y moves, so it leaves no gap in the list.
    if (line == nullptr) continue;
    engine::GameObject* row = Make("LineRow" + std::to_string(line->id), window);
    line->levelDisplayText = AddLabel(row, "Level", "", 160, y, 300, kRowHeight, 32);
    line->priceWrapper = Make("Price", row);
    line->priceDisplayText[0] = AddLabel(line->priceWrapper, "PriceLabel", "", 560, y, 160, kRowHeight, 32);
    line->adsBlockImage = Make("Block", row);
    AddImage(line->adsBlockImage, "Cover", 740, y, 160, kRowHeight, {0, 0, 0, 0.5f});
    // The field takes the Image, not the Button. AddButton puts both on one object, so the lookup
    // finds the button's own background.
    line->button = AddButton(row, "Buy", 740, y, 160, kRowHeight, [line] { line->Upgrade(); })
                       ->gameObject()
                       ->GetComponent<engine::Image>();
    y -= kRowHeight;
  }
}

void BuildBoostsAndShop(engine::GameObject* root, const meta::MetaData& data) {
  auto* boosts = root->AddComponent<meta::AdsButton>();
  boosts->generalSpellTimers = data.generalSpellTimers;
  // An indicator's position in spellObjects matches its timer's position in generalSpellTimers, so
  // the two lists must keep the same order and length.
  for (size_t id = 0; id < data.generalSpellTimers.size(); ++id) {
    engine::GameObject* indicator = Make("Boost" + std::to_string(id), root);
    indicator->SetActive(false);
    boosts->spellObjects.push_back(indicator);
  }
  root->AddComponent<meta::ShopPop>();
  root->AddComponent<meta::AppMetEvents>();
  root->AddComponent<meta::FBAnalytic>();
}

}  // namespace

// Needs parts.canvas, so the screens have to be built first; the lines, wallet and rampage are
// read from parts too. Without meta data it returns false before creating an object or changing
// parts.
bool BuildMeta(BattleSceneParts& parts) {
  const meta::MetaData* data = meta::MetaState::Data();
  if (data == nullptr) return false;
  engine::GameObject* session = Make("SessionClock");
  session->AddComponent<meta::TimeLastSession>();
  // Goes ahead of the roots that earlier builders appended, while MetaGame is appended behind
  // them.
  parts.roots.insert(parts.roots.begin(), session);

  engine::GameObject* root = Make("MetaGame");
  engine::GameObject* window = Make("UpgradesWindow", parts.canvas);
  AddImage(window, "Panel", 120, 300, 840, 1360, palette::kPanel);
  window->SetActive(false);
  // The toggle hangs on the canvas, because as a child of the window it would vanish with it and
  // could not open it again.
  AddButton(parts.canvas, "UpgradesButton", 48, 1700, 160, 120, [window] { window->SetActive(!window->activeSelf()); });
  BuildLineButtons(window, parts);
  BuildResearch(root, window, parts, *data);
  BuildBoostsAndShop(root, *data);
  parts.roots.push_back(root);
  meta::MetaHooks::Install();
  return true;
}

}  // namespace scenes
