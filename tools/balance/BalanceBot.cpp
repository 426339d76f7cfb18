/*
 * Plays battles without a person at a fixed frame step, to measure how far a player gets under
 * given habits of tapping, buying and taking breaks. PlayRuns drives a Session, which owns the
 * runtime and a hand-moved clock, and for each run collects idle income, spends, starts the battle
 * and acts until the castle falls or the time limit passes. Progress lives in the game's own
 * global state and saved data, so a Session must save before it drops the runtime. ToJson turns
 * the finished report into text.
 */
#include "BalanceBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "battle/BattleState.h"
#include "battle/Boss.h"
#include "battle/Enemy.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/RandomChest.h"
#include "battle/TouchAttack.h"
#include "core/base/SystemState.h"
#include "meta/GameUI.h"
#include "meta/MenuUI.h"
#include "meta/MetaHooks.h"
#include "meta/MetaOperations.h"
#include "meta/MetaState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "scenes/BattleSceneBuilder.h"

namespace balance {

namespace {

using meta::MetaOperations;

constexpr float kFrame = 1.0f / 60;
// A fixed start time keeps results independent of the day the tool is run.
constexpr int64_t kStartMillis = 1'700'000'000'000;
// A run longer than this (game time) is cut: the defence holds for good.
constexpr double kLongestRunSeconds = 3 * 3600;
constexpr int32_t kLines = 2;
// Research the bot buys (the catapult research only changes a label).
constexpr int32_t kResearch[] = {MetaOperations::kEarn, MetaOperations::kRampage, MetaOperations::kMoneyPerKill,
                                 MetaOperations::kDamage, MetaOperations::kTap};

class Session {
 public:
  // The clock is shared with each runtime and outlives it, so game time carries on over a break.
  // It is set before Open, because the runtime reads it from the start.
  explicit Session(const BotOptions& options) : options_(options), clock_(std::make_shared<engine::ManualClock>()) {
    clock_->Set(kStartMillis);
    Open();
  }
  ~Session() { Close(); }

  void Step() {
    // The clock moves first, so code run by this frame already reads the new time.
    clock_->Advance(static_cast<int64_t>(kFrame * 1000));
    runtime_->Step(kFrame);
  }

  // Leaves the game for `hours` and opens it again on the same data.
  void Away(double hours) {
    // Closing comes before the clock moves, so the save is made at the time of leaving. The next
    // opening then finds the whole break as elapsed time: 8 hours are 28,800,000 ms.
    Close();
    clock_->Advance(static_cast<int64_t>(hours * 3600 * 1000));
    Open();
  }

 private:
  void Open() {
    // State left by an earlier runtime is dropped before the new one is built.
    Master::SystemState::Reset();
    // Each opening gets its own seed, first `seed`, then `seed` + 1 and so on. Sessions differ
    // from each other, but the same options give the same series again.
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
        .dataDir = options_.dataDir, .assetsDir = options_.assetsDir, .clock = clock_, .seed = options_.seed + opens_});
    ++opens_;
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::BattleSceneBuilder::kBattleScene);
    // Callers look up scene objects right after opening, so one frame is run here first.
    Step();
  }
  void Close() {
    // Without a runtime there is nothing to save.
    if (!runtime_) return;
    // Both saves need the live game, so they come before the runtime is destroyed. The global
    // state is reset last, after the objects that may use it.
    meta::MetaHooks::SaveSessionAndTimers();
    engine::PlayerPrefs::Save();
    runtime_.reset();
    Master::SystemState::Reset();
  }

  BotOptions options_;
  std::shared_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Runtime> runtime_;
  uint64_t opens_ = 0;
};

// Buys the cheapest affordable line upgrade or research until nothing is affordable.
int32_t Spend() {
  // Each pass prices everything afresh, since a purchase can change prices and money.
  int32_t bought = 0;
  for (;;) {
    int32_t bestPrice = 0;
    int32_t bestLine = -1;
    int32_t bestResearch = -1;
    for (int32_t line = 0; line < kLines; ++line) {
      const int32_t price = MetaOperations::LinePrice(line);
      // A price of 0 or less marks something that can't be bought. The strict comparison lets the
      // earlier candidate win a tie, lines before research. Setting one choice clears the other,
      // so just one of them is valid at the end.
      if (price > 0 && (bestPrice == 0 || price < bestPrice)) bestPrice = price, bestLine = line, bestResearch = -1;
    }
    for (int32_t id : kResearch) {
      if (MetaOperations::IsResearching(id)) continue;
      const int32_t price = MetaOperations::ResearchPrice(id);
      if (price > 0 && (bestPrice == 0 || price < bestPrice)) bestPrice = price, bestResearch = id, bestLine = -1;
    }
    // Comparing the cheapest price is enough: with 30 in hand and a cheapest price of 40, nothing
    // else is affordable either.
    if (bestPrice == 0 || MetaOperations::Money() < static_cast<float>(bestPrice)) return bought;
    const bool done =
        bestLine >= 0 ? MetaOperations::BuyLineUpgrade(bestLine) : MetaOperations::BuyResearch(bestResearch);
    // A refused purchase ends the shopping. Trying again would pick the same item with nothing
    // changed, without end.
    if (!done) return bought;
    ++bought;
  }
}

// One rewarded cut on the research with the most time left.
void CutLongestResearch() {
  int32_t longest = -1;
  // Starting from 0 skips research with no time left. If none is running, `longest` stays -1 and
  // no cut is used.
  float left = 0;
  for (int32_t id : kResearch) {
    if (MetaOperations::ResearchTimeLeft(id) > left) left = MetaOperations::ResearchTimeLeft(id), longest = id;
  }
  if (longest >= 0) MetaOperations::CutResearchWithReward(longest);
}

base::Vector2 ScreenOf(engine::Camera& camera, const base::Vector3& world) {
  const base::Vector3 screen = camera.WorldToScreenPoint(world);
  // The depth is dropped, as a tap has only a place on the screen.
  return {screen.x, screen.y};
}

// A tap on the field at the world point: the camera ray the battle's tap handler casts (screen
// buttons are not pressed: the bot's taps mean the field).
void PressAt(const base::Vector3& world) {
  if (engine::Camera* camera = engine::Camera::main()) battle::TouchAttack::TapAt(ScreenOf(*camera, world));
}

// Presses a chest on the field (its press handler); returns whether there was one.
bool PressChest() {
  const auto chests = engine::Object::FindObjectsOfType<battle::ChestPickUp>();
  if (chests.empty()) return false;
  // Only one chest is picked up per call, because each call stands for one tap.
  chests.front()->PickUp();
  return true;
}

// The chest window is open: take its gold with the rewarded button and close it.
bool TakeOpenChest(int32_t& chestsBefore) {
  // A picked-up chest leaves the field, so a count lower than at the last call means that a chest
  // was opened: 2 before and 1 now. The new count is stored in every case, so newly dropped chests
  // raise the mark.
  const auto now = static_cast<int32_t>(engine::Object::FindObjectsOfType<battle::ChestPickUp>().size());
  const bool opened = now < chestsBefore;
  chestsBefore = now;
  if (!opened) return false;
  // The reward is taken while the window is open. The window is then closed even if nothing was
  // paid, and only a paid chest is reported to the caller.
  const bool paid = MetaOperations::TakeChestReward();
  if (auto* chest = engine::FindObjectOfType<battle::RandomChest>()) chest->Close();
  return paid;
}

// Presses a living boss, or else the enemy nearest the castle.
void PressForemost() {
  for (battle::Boss* boss : engine::Object::FindObjectsOfType<battle::Boss>()) {
    // The first boss still alive takes the tap and ends the search. Dead ones can still be in the
    // scene, so they are passed over.
    if (!boss->isdead) return PressAt(boss->transform()->position());
  }
  auto* castle = engine::FindObjectOfType<battle::MainBuild>();
  if (castle == nullptr) return;
  const base::Vector3 home = castle->transform()->position();
  battle::Enemy* nearest = nullptr;
  float best = 0;
  for (battle::Enemy* enemy : engine::Object::FindObjectsOfType<battle::Enemy>()) {
    if (enemy->isdead) continue;
    const base::Vector3 at = enemy->transform()->position();
    // Distance is measured on the ground, leaving out height. The square is enough for comparing:
    // offsets of 3 and 4 give 25.
    const float distance = (at.x - home.x) * (at.x - home.x) + (at.z - home.z) * (at.z - home.z);
    if (nearest == nullptr || distance < best) nearest = enemy, best = distance;
  }
  if (nearest != nullptr) PressAt(nearest->transform()->position());
}

std::vector<int32_t> Levels(bool lines) {
  std::vector<int32_t> levels;
  if (lines) {
    for (int32_t line = 0; line < kLines; ++line) levels.push_back(MetaOperations::LineLevel(line));
  } else {
    // The loop includes kCatapult, so the report also lists research the bot doesn't buy, and a
    // position in the list equals the research id.
    for (int32_t id = 0; id <= MetaOperations::kCatapult; ++id) levels.push_back(MetaOperations::ResearchLevel(id));
  }
  return levels;
}

}  // namespace

BotReport PlayRuns(const BotOptions& options) {
  BotReport report;
  report.options = options;
  Session session(options);
  // Without data or a menu no run can be played, so the report goes back with an error and no
  // runs. The data error is preferred over the scene builder's.
  if (meta::MetaState::Data() == nullptr || engine::FindObjectOfType<meta::MenuUI>() == nullptr) {
    report.error = meta::MetaState::Get().dataError.empty() ? scenes::BattleSceneBuilder::lastError()
                                                            : meta::MetaState::Get().dataError;
    return report;
  }
  // `played` counts game time and feeds the play limit, while `sessionPlayed` counts real time and
  // decides when the player takes a break.
  double played = 0;
  double sessionPlayed = 0;
  int32_t record = 0;
  for (int32_t run = 1; run <= options.runs; ++run) {
    // The limit is tested only between runs, so the last run may go past it. A value of 0 or less
    // turns it off.
    if (options.maxPlayMinutes > 0 && played >= options.maxPlayMinutes * 60) break;
    RunRecord entry;
    entry.run = run;
    entry.startMinutes = played / 60;
    // The amount is read before collecting, so the record holds the income on offer and not the
    // result of the X2 collection. Collecting comes before Spend so that the money can be used at
    // once.
    entry.offlineCollected = MetaOperations::OfflineIncome();
    if (entry.offlineCollected > 0) MetaOperations::CollectIdleIncomeX2();
    if (options.upgrades) {
      entry.purchases += Spend();
      CutLongestResearch();
    }
    engine::FindObjectOfType<meta::MenuUI>()->StartGame();
    // The battle gets one frame to start before the boosts are asked for.
    session.Step();
    if (options.boosts) {
      MetaOperations::StartBoost(0);
      MetaOperations::StartBoost(1);
    }
    // Two taps per second give a tap every 0.5 s. A rate of 0 gives 0, which the loop reads as no
    // tapping.
    const float tapEvery = options.tapsPerSecond > 0 ? 1 / options.tapsPerSecond : 0;
    float sinceTap = 0;
    float sinceShop = 0;
    int32_t chestsSeen = 0;
    while (!battle::BattleState::Get().Isdead && entry.gameSeconds < kLongestRunSeconds) {
      // Game time follows the time scale and real time does not: at a scale of 2 one frame adds
      // 1/30 s to the first and 1/60 s to the second.
      entry.gameSeconds += static_cast<double>(kFrame * engine::Time::timeScale());
      entry.realSeconds += kFrame;
      session.Step();
      // This runs after every frame, because it finds an opened chest by comparing the count with
      // that of the frame before.
      if (options.chests && TakeOpenChest(chestsSeen)) ++entry.chests;
      sinceTap += kFrame;
      sinceShop += kFrame;
      if (tapEvery > 0 && sinceTap >= tapEvery) {
        sinceTap = 0;
        // A chest uses up the tap, so an enemy is pressed only when no chest lies on the field.
        if (!(options.chests && PressChest())) PressForemost();
      }
      // Prints the state about every five seconds of real time, 300 frames apart.
      if (options.trace && static_cast<int>(entry.realSeconds * 60) % 300 == 0) {
        auto* castle = engine::FindObjectOfType<battle::MainBuild>();
        std::fprintf(stderr, "t=%.0f level=%d castle=%d enemies=%zu bosses=%zu kills=%d chests=%zu money=%.1f\n",
                     entry.gameSeconds, engine::FindObjectOfType<battle::PlayerData>()->GetLevel(),
                     castle != nullptr ? castle->health : -1, engine::Object::FindObjectsOfType<battle::Enemy>().size(),
                     engine::Object::FindObjectsOfType<battle::Boss>().size(), battle::BattleState::Get().countUnit,
                     engine::Object::FindObjectsOfType<battle::ChestPickUp>().size(), MetaOperations::Money());
        for (battle::Boss* boss : engine::Object::FindObjectsOfType<battle::Boss>()) {
          std::fprintf(stderr, "  boss health=%d\n", boss->_health);
        }
      }
      // During the battle the bot shops every 10 s of real time, so money earned in a run can
      // already help in it.
      if (options.upgrades && sinceShop >= 10) {
        sinceShop = 0;
        entry.purchases += Spend();
      }
    }
    // The level and money are read here, before RestartGame below leaves this battle.
    auto* player = engine::FindObjectOfType<battle::PlayerData>();
    entry.level = player != nullptr ? player->GetLevel() : 0;
    // The record is the best level of all runs so far, so it never falls from one entry to the
    // next.
    record = std::max(record, entry.level);
    entry.record = record;
    entry.moneyEnd = MetaOperations::Money();
    entry.gems = MetaOperations::Gems();
    entry.lineLevels = Levels(true);
    entry.researchLevels = Levels(false);
    played += entry.gameSeconds;
    sessionPlayed += entry.realSeconds;
    report.runs.push_back(entry);
    if (auto* ui = engine::FindObjectOfType<meta::GameUI>()) ui->RestartGame(0);
    session.Step();
    // A break is taken only between runs, once enough real time has built up. With a session of 20
    // minutes it comes after the run that brings the sum to 1200 s.
    if (sessionPlayed >= options.sessionMinutes * 60 && options.breakHours > 0) {
      session.Away(options.breakHours);
      sessionPlayed = 0;
    }
  }
  return report;
}

std::string ToJson(const BotReport& report) {
  // Starting from an explicit array makes a report without runs give an empty list instead of
  // null.
  nlohmann::json runs = nlohmann::json::array();
  for (const RunRecord& run : report.runs) {
    runs.push_back({{"run", run.run},
                    {"start_minutes", run.startMinutes},
                    {"game_seconds", run.gameSeconds},
                    {"real_seconds", run.realSeconds},
                    {"level", run.level},
                    {"record", run.record},
                    {"money_end", run.moneyEnd},
                    {"gems", run.gems},
                    {"offline_collected", run.offlineCollected},
                    {"line_levels", run.lineLevels},
                    {"research_levels", run.researchLevels},
                    {"purchases", run.purchases},
                    {"chests", run.chests}});
  }
  const BotOptions& o = report.options;
  nlohmann::json document{{"seed", o.seed},
                          {"session_minutes", o.sessionMinutes},
                          {"break_hours", o.breakHours},
                          {"upgrades", o.upgrades},
                          {"boosts", o.boosts},
                          {"taps_per_second", o.tapsPerSecond},
                          {"chests", o.chests},
                          {"runs", runs}};
  // The key is present only after a failure, so a reader can test for it.
  if (!report.error.empty()) document["error"] = report.error;
  return document.dump(1);
}

}  // namespace balance
