// A seeded player for the headless run. It looks at the battle scene the way a player looks
// at the screen (where enemies, coins and chests are, what the labels and prices say) and acts
// only as a finger does: taps injected through engine::Input at a button's rect or at an
// enemy's screen point, so the scene's own buttons and the tap ray do the work.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/BattleBotMeta.h"
#include "platform/base/Vector2.h"

namespace battle {
class Enemy;
class Rampage;
class SpellsWrapper;
class GameWallet;
class MainBuild;
class TowerWrapper;
}  // namespace battle

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

struct BotCounts {
  int64_t fieldTaps = 0;      // taps on enemies, bosses, coins and chests
  int64_t buttonPresses = 0;  // every button the bot pressed
  int32_t towersBuilt = 0;
  int32_t spellsCast = 0;
  int32_t rampages = 0;
  int32_t drags = 0;       // drags of a mine or poison marker
  int32_t placements = 0;  // of those, the ones that left the marker on the field (it hides)
  int32_t continues = 0;
  int32_t restarts = 0;
  int32_t runsStarted = 0;
  int32_t chestGold = 0;  // rewarded gold of chests taken
};

// One run, from its start (the Play button or a continue) to the castle's fall or the end of
// the job, and what the bot bought after it.
struct RunLife {
  double startSeconds = 0;
  double endSeconds = 0;
  int32_t level = 0;                    // shown level (1-based) when it ended
  int32_t record = 0;                   // shown record when it ended
  bool fell = false;                    // the castle fell (else the job's time ran out)
  bool restarted = false;               // after the fall the bot restarted from the first level (else it continued)
  int32_t purchases = 0;                // between this run and the next (purchases during a run are in MetaCounts)
  double moneyLeft = 0;                 // after the purchases
  std::vector<int32_t> lineLevels;      // after the purchases
  std::vector<int32_t> researchLevels;  // after the purchases
};

class BattleBot {
 public:
  // `upgrades`: shop between runs (and take the boosts); off, the meta game is left alone.
  explicit BattleBot(uint64_t seed, bool upgrades = true);

  // Before each frame: looks at the scene and injects at most one tap. `gameSeconds` is the
  // run's simulated time so far.
  void BeforeFrame(double gameSeconds);

  // The job's time ran out: closes the run under way and shops as after a fall.
  void EndOfJob(double gameSeconds);

  const BotCounts& counts() const { return counts_; }
  const MetaCounts& metaCounts() const { return meta_.counts(); }
  const std::vector<RunLife>& lives() const { return lives_; }

 private:
  // Taps the centre of the named button when it is shown and nothing covers it.
  bool Press(const std::string& name);
  // Taps a point of the field (not over the interface).
  void TapField(base::Vector2 point);
  bool TapSomethingOnTheField();
  bool BuildTower();
  // Drags a shown mine or poison marker onto the enemies' way: press on the marker, two moves,
  // release, one frame apart.
  bool StartDrag();
  void ContinueDrag();
  bool CastSpell();
  bool StartRampage();
  void Refresh();
  // Ends the run under way at `now_` and shops when upgrades are on.
  void EndLife(bool fell);
  // A whole number in [0, n).
  uint32_t Draw(uint32_t n);

  std::mt19937_64 random_;
  bool upgrades_ = true;
  BotCounts counts_;
  BattleBotMeta meta_;
  std::vector<RunLife> lives_;
  // A run is under way since lifeStart_; the boosts were taken in this scene.
  bool inLife_ = false;
  double lifeStart_ = 0;
  bool boostsTaken_ = false;
  // Continues taken since the last Play press: one per run, then the restart.
  int32_t continuesThisRun_ = 0;
  bool chestGoldTaken_ = false;
  double nextShopAt_ = 0;
  double now_ = 0;
  double nextActionAt_ = 0;
  double nextSpellAt_ = 0;
  double nextRareLookAt_ = 0;
  double nextWindowLookAt_ = 0;
  double deadSince_ = -1;
  // Set between opening a tower slot's menu and pressing the kind to build.
  int32_t pendingKind_ = -1;
  int32_t busySlots_ = 0;
  // 0: no drag; 1 to 3: the steps of the drag under way.
  int dragStep_ = 0;
  base::Vector2 dragFrom_;
  base::Vector2 dragTo_;
  engine::GameObject* dragMarker_ = nullptr;
  // The marker of the last finished drag, looked at once to see whether it was placed.
  engine::GameObject* draggedMarker_ = nullptr;

  // Scene objects of the current scene (looked up again after every scene load).
  int sceneHandle_ = 0;
  battle::GameWallet* wallet_ = nullptr;
  battle::MainBuild* castle_ = nullptr;
  battle::TowerWrapper* towers_ = nullptr;
  battle::SpellsWrapper* spells_ = nullptr;
  battle::Rampage* rampage_ = nullptr;
  engine::GameObject* deadWindow_ = nullptr;
  engine::GameObject* pauseWindow_ = nullptr;
  engine::GameObject* menuScreen_ = nullptr;
  // The living enemies, gathered once per decision.
  std::vector<battle::Enemy*> enemies_;
};

}  // namespace app
