#include "app/BattleBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "battle/BattleState.h"
#include "battle/Boss.h"
#include "battle/ButtonInfo.h"
#include "battle/Enemy.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/PowerUp.h"
#include "battle/Rampage.h"
#include "battle/RandomChest.h"
#include "battle/SpellsWrapper.h"
#include "battle/Tower.h"
#include "battle/TowerWrapper.h"
#include "meta/GameUI.h"
#include "meta/MenuUI.h"
#include "meta/MetaOperations.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"

namespace app {
namespace {

// How fast the bot's finger is, in game seconds: a keen player taps about five times a second.
constexpr double kTapPause = 0.2;
constexpr double kButtonPause = 0.35;
// A popup opens its buttons 0.15 s after the opening tap.
constexpr double kPopupPause = 0.3;
constexpr double kSpellPause = 4;
constexpr double kRareLookPause = 1;
// Looks at the death window a moment before taking the continue.
constexpr double kDeathPause = 1.5;
// The continue is a rewarded revive: one per run, and the next fall restarts from the first level.
constexpr int32_t kContinuesPerRun = 1;
// Game seconds between looks at the upgrade and research shop during a run.
constexpr double kShopPause = 10;
// Money kept back for spells when buying towers and rampages.
constexpr int32_t kReserve = 150;
// Tower kinds: the gold mine first (it pays for the rest), then the others.
constexpr int32_t kGoldMine = 2;
constexpr std::array<int32_t, 3> kOtherTowers{1, 3, 0};
// The spell buttons; mine and poison then show a marker that the bot drags onto the field.
constexpr std::array<const char*, 7> kSpells{"SpellMeteor", "SpellBomber", "SpellStun",  "SpellIce",
                                             "SpellHeal",   "SpellMine",   "SpellPoison"};
// How far ahead of the nearest enemy, towards the castle, a mine or poison field goes.
constexpr float kPlaceAhead = 3;
// Enemies on the field that make a spell worth its price.
constexpr size_t kSpellCrowd = 14;
constexpr size_t kRampageCrowd = 6;
constexpr float kNearCastle = 9;

bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Squared distance on the ground (x, z).
float Distance2(base::Vector3 a, base::Vector3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// The object of the element a finger at `point` touches: the one on the highest canvas order,
// then the one created last (the event system's rule); nullptr over the field.
const engine::GameObject* TopmostAt(const std::vector<engine::Graphic*>& interface, base::Vector2 point) {
  const engine::Graphic* top = nullptr;
  int topOrder = 0;
  for (const engine::Graphic* g : interface) {
    if (!g->BlocksPointerAt(point)) continue;
    const int order = g->canvas()->sortingOrder();
    if (top == nullptr || order >= topOrder) {
      top = g;
      topOrder = order;
    }
  }
  return top != nullptr ? top->gameObject() : nullptr;
}

struct Candidate {
  base::Vector2 screen;
  float distance = 0;  // to the castle, squared
  int priority = 0;    // coins and chests before enemies
};

}  // namespace

BattleBot::BattleBot(uint64_t seed, bool upgrades) : random_(seed ^ 0x9E3779B97F4A7C15ull), upgrades_(upgrades) {}

void BattleBot::EndLife(bool fell) {
  if (!inLife_) return;
  inLife_ = false;
  RunLife life;
  life.startSeconds = lifeStart_;
  life.endSeconds = now_;
  life.fell = fell;
  if (const auto* player = engine::Object::FindObjectOfType<battle::PlayerData>()) {
    life.level = player->GetLevel() + 1;
    life.record = player->GetRecordLevel() + 1;
  }
  if (upgrades_) life.purchases = meta_.Shop();
  life.moneyLeft = meta::MetaOperations::Money();
  life.lineLevels = BattleBotMeta::LineLevels();
  life.researchLevels = BattleBotMeta::ResearchLevels();
  lives_.push_back(std::move(life));
}

void BattleBot::EndOfJob(double gameSeconds) {
  now_ = gameSeconds;
  EndLife(false);
}

uint32_t BattleBot::Draw(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(random_() % n); }

void BattleBot::Refresh() {
  const int handle = engine::SceneManager::GetActiveScene().handle;
  if (handle == sceneHandle_) return;
  sceneHandle_ = handle;
  wallet_ = engine::Object::FindObjectOfType<battle::GameWallet>();
  castle_ = engine::Object::FindObjectOfType<battle::MainBuild>();
  towers_ = engine::Object::FindObjectOfType<battle::TowerWrapper>();
  spells_ = engine::Object::FindObjectOfType<battle::SpellsWrapper>();
  rampage_ = engine::Object::FindObjectOfType<battle::Rampage>();
  dragStep_ = 0;
  draggedMarker_ = nullptr;
  const auto* screen = engine::Object::FindObjectOfType<meta::GameUI>();
  const auto* menu = engine::Object::FindObjectOfType<meta::MenuUI>();
  deadWindow_ = screen != nullptr ? screen->DeadWindow : nullptr;
  pauseWindow_ = screen != nullptr ? screen->PauseWindow : nullptr;
  menuScreen_ = menu != nullptr ? menu->MenuUIWrapper : nullptr;
  pendingKind_ = -1;
  busySlots_ = 0;
  deadSince_ = -1;
  boostsTaken_ = false;
}

bool BattleBot::Press(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  if (object == nullptr) return false;
  auto* button = object->GetComponent<engine::Button>();
  auto* image = object->GetComponent<engine::Image>();
  if (button == nullptr || image == nullptr || !button->interactable()) return false;
  // Only what a finger can reach: where the topmost element is the button itself (a cover
  // it carries takes the press). The centre first, then the rest of a 5 x 5 grid over the
  // button, for a button that something else overlaps in part.
  const engine::Rect rect = image->rect();
  const std::vector<engine::Graphic*> interface = engine::Object::FindObjectsOfType<engine::Graphic>();
  for (int i = 0; i < 25; ++i) {
    const int cell = (i + 12) % 25;
    const base::Vector2 point{rect.x + rect.width * (0.1f + 0.2f * static_cast<float>(cell % 5)),
                              rect.y + rect.height * (0.1f + 0.2f * static_cast<float>(cell / 5))};
    if (TopmostAt(interface, point) != object) continue;
    engine::Input::InjectTap(point);
    ++counts_.buttonPresses;
    nextActionAt_ = now_ + kButtonPause;
    return true;
  }
  // Nothing to press: the finger looks again after the usual pause.
  nextActionAt_ = now_ + kButtonPause;
  return false;
}

void BattleBot::TapField(base::Vector2 point) {
  engine::Input::InjectTap(point);
  ++counts_.fieldTaps;
  nextActionAt_ = now_ + kTapPause;
}

void BattleBot::BeforeFrame(double gameSeconds) {
  now_ = gameSeconds;
  if (dragStep_ > 0) {
    ContinueDrag();
    return;
  }
  if (now_ < nextActionAt_) return;
  Refresh();
  if (castle_ == nullptr || wallet_ == nullptr) return;  // between scenes
  if (draggedMarker_ != nullptr) {
    if (!Shown(draggedMarker_)) ++counts_.placements;
    draggedMarker_ = nullptr;
  }
  if (towers_ != nullptr) {
    int32_t busy = 0;
    for (int32_t slot : towers_->towersBusy) busy += slot;
    if (busy > busySlots_) counts_.towersBuilt += busy - busySlots_;
    busySlots_ = busy;
  }

  const bool dead = battle::MainBuild::Isdead();
  if (dead || now_ >= nextWindowLookAt_) {
    // The chest window opens on a tap of a chest and lies over every other window: closed
    // first. It opens only on a tap, so a look once a second is enough while the run goes on.
    nextWindowLookAt_ = now_ + kRareLookPause;
    if (Shown("ChestWindow")) {
      // A player who grows watches the chest's rewarded video for its gold (the window's own
      // button pays with 50 gems), then closes it.
      if (upgrades_ && !chestGoldTaken_) {
        chestGoldTaken_ = true;
        if (meta::MetaOperations::TakeChestReward()) ++counts_.chestGold;
      }
      Press("CloseChest");
      return;
    }
    chestGoldTaken_ = false;
  }
  if (dead) {
    // Between runs: the bot shops before it takes the continue.
    EndLife(true);
    if (deadSince_ < 0) deadSince_ = now_;
    if (now_ - deadSince_ < kDeathPause || !Shown(deadWindow_)) return;
    if (continuesThisRun_ < kContinuesPerRun) {
      if (Press("ContinueButton")) ++counts_.continues, ++continuesThisRun_;
    } else if (Press("RestartButton")) {
      ++counts_.restarts;
      continuesThisRun_ = 0;
      if (!lives_.empty()) lives_.back().restarted = true;
    }
    return;
  }
  deadSince_ = -1;
  if (Shown(menuScreen_)) {
    if (Press("StartButton")) ++counts_.runsStarted;
    return;
  }
  if (Shown(pauseWindow_)) {
    Press("ResumeButton");
    return;
  }
  if (!battle::BattleState::Get().IsGame) return;
  if (!inLife_) {
    inLife_ = true;
    lifeStart_ = now_;
  }
  if (upgrades_ && !boostsTaken_) {
    boostsTaken_ = true;
    meta_.TakeBoosts();
  }
  // Upgrades last beyond the run: the bot looks at the shop now and then, before towers and
  // spells take the money.
  if (upgrades_ && now_ >= nextShopAt_) {
    nextShopAt_ = now_ + kShopPause;
    if (meta_.Shop() > 0) {
      nextActionAt_ = now_ + kButtonPause;
      return;
    }
  }

  if (pendingKind_ >= 0) {
    // The build menu of the slot opened last time: press the kind.
    const int32_t kind = pendingKind_;
    pendingKind_ = -1;
    if (Shown("TowerBuildMenu")) Press("Build" + std::to_string(kind));
    return;
  }
  enemies_ = engine::Object::FindObjectsOfType<battle::Enemy>();
  std::erase_if(enemies_, [](const battle::Enemy* enemy) { return enemy->isdead; });
  if (StartDrag()) return;
  if (BuildTower()) return;
  if (StartRampage()) return;
  if (CastSpell()) return;
  TapSomethingOnTheField();
}

bool BattleBot::BuildTower() {
  if (towers_ == nullptr) return false;
  int32_t freeSlot = -1;
  bool hasMine = false;
  for (size_t slot = 0; slot < towers_->towersBusy.size(); ++slot) {
    if (towers_->towersBusy[slot] == 0 && freeSlot < 0) freeSlot = static_cast<int32_t>(slot);
  }
  for (size_t slot = 0; slot < towers_->towers.size(); ++slot) {
    if (towers_->towersBusy[slot] != 0 && towers_->towers[slot] != nullptr &&
        towers_->towers[slot]->activatorId == kGoldMine) {
      hasMine = true;
    }
  }
  if (freeSlot < 0) return false;
  const int32_t kind = hasMine ? kOtherTowers[Draw(kOtherTowers.size())] : kGoldMine;
  if (static_cast<size_t>(kind) >= towers_->_towerButtonInfo.size()) return false;
  const int32_t price = towers_->_towerButtonInfo[static_cast<size_t>(kind)]->price;
  if (wallet_->GetMoney() < price + kReserve) return false;
  if (!Press("TowerSlotButton" + std::to_string(freeSlot))) return false;
  pendingKind_ = kind;
  nextActionAt_ = now_ + kPopupPause;
  return true;
}

bool BattleBot::StartDrag() {
  if (spells_ == nullptr || enemies_.empty()) return false;
  engine::GameObject* marker = nullptr;
  for (engine::GameObject* shown : {spells_->mineActivator, spells_->poisonActivator}) {
    if (Shown(shown)) marker = shown;
  }
  engine::Camera* camera = engine::Camera::main();
  if (marker == nullptr || camera == nullptr) return false;
  // Ahead of the enemy nearest the castle, on its way.
  const base::Vector3 castle = castle_->transform()->position();
  const battle::Enemy* nearest =
      *std::min_element(enemies_.begin(), enemies_.end(), [&castle](const battle::Enemy* a, const battle::Enemy* b) {
        return Distance2(a->transform()->position(), castle) < Distance2(b->transform()->position(), castle);
      });
  base::Vector3 at = nearest->transform()->position();
  const float length = std::sqrt(Distance2(at, castle));
  if (length > kPlaceAhead) {
    at.x += (castle.x - at.x) / length * kPlaceAhead;
    at.z += (castle.z - at.z) / length * kPlaceAhead;
  }
  const base::Vector3 from = camera->WorldToScreenPoint(marker->transform()->position());
  const base::Vector3 to = camera->WorldToScreenPoint(at);
  dragFrom_ = {from.x, from.y};
  dragTo_ = {to.x, to.y};
  engine::Input::InjectTouch(engine::TouchPhase::Began, dragFrom_);
  dragStep_ = 1;
  dragMarker_ = marker;
  return true;
}

void BattleBot::ContinueDrag() {
  const base::Vector2 half{(dragFrom_.x + dragTo_.x) / 2, (dragFrom_.y + dragTo_.y) / 2};
  switch (dragStep_++) {
    case 1: engine::Input::InjectTouch(engine::TouchPhase::Moved, half); return;
    case 2: engine::Input::InjectTouch(engine::TouchPhase::Moved, dragTo_); return;
    default: break;
  }
  engine::Input::InjectTouch(engine::TouchPhase::Ended, dragTo_);
  dragStep_ = 0;
  ++counts_.drags;
  draggedMarker_ = dragMarker_;
  nextActionAt_ = now_ + kButtonPause;
}

bool BattleBot::StartRampage() {
  if (rampage_ == nullptr || now_ < nextSpellAt_) return false;
  const auto line = static_cast<size_t>(Draw(2));
  // The line's button charges its price, then the rampage its own cost (the price tag shows both).
  if (wallet_->GetMoney() < rampage_->price[line] + battle::Rampage::kLineCost[line] + kReserve) return false;
  const base::Vector3 castle = castle_->transform()->position();
  size_t near = 0;
  for (battle::Enemy* enemy : enemies_) {
    if (Distance2(enemy->transform()->position(), castle) < kNearCastle * kNearCastle) ++near;
  }
  if (near < kRampageCrowd) return false;
  if (!Press("Rampage" + std::to_string(line))) return false;
  ++counts_.rampages;
  nextSpellAt_ = now_ + kSpellPause;
  return true;
}

bool BattleBot::CastSpell() {
  if (now_ < nextSpellAt_) return false;
  if (enemies_.size() < kSpellCrowd) return false;
  const char* name = kSpells[Draw(kSpells.size())];
  engine::GameObject* object = engine::GameObject::Find(name);
  if (object == nullptr) return false;
  auto* info = object->GetComponent<battle::ButtonInfo>();
  // A covered button means the money does not reach its price; wait for the next chance.
  if (info == nullptr || (info->_blockImage != nullptr && info->_blockImage->activeInHierarchy())) return false;
  nextSpellAt_ = now_ + kSpellPause;
  if (!Press(name)) return false;
  ++counts_.spellsCast;
  return true;
}

bool BattleBot::TapSomethingOnTheField() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  const base::Vector3 castle = castle_->transform()->position();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  std::vector<Candidate> candidates;
  const auto consider = [&](engine::Component* thing, int priority) {
    if (!thing->gameObject()->activeInHierarchy()) return;
    const base::Vector3 at = thing->transform()->position();
    const base::Vector3 screen = camera->WorldToScreenPoint(at);
    const base::Vector2 point{screen.x, screen.y};
    if (screen.z <= 0 || point.x < 0 || point.y < 0 || point.x >= width || point.y >= height) return;
    candidates.push_back({point, Distance2(at, castle), priority});
  };
  // Coins and chests are rare: a look for them once a second is enough. A walking boss takes
  // the castle when it gets there, so it comes before the crowd.
  if (now_ >= nextRareLookAt_) {
    nextRareLookAt_ = now_ + kRareLookPause;
    for (battle::PowerUp* coin : engine::Object::FindObjectsOfType<battle::PowerUp>()) consider(coin, 0);
    for (battle::ChestPickUp* chest : engine::Object::FindObjectsOfType<battle::ChestPickUp>()) consider(chest, 0);
  }
  for (battle::Boss* boss : engine::Object::FindObjectsOfType<battle::Boss>()) {
    if (!boss->isdead) consider(boss, 0);
  }
  for (battle::Enemy* enemy : enemies_) consider(enemy, 1);
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.distance < b.distance;
  });
  // A finger does not tap where a button lies over the field. Of the first three that can be
  // reached: the nearest threat most of the time, sometimes one of the other two.
  if (candidates.empty()) return false;
  const std::vector<engine::Graphic*> interface = engine::Object::FindObjectsOfType<engine::Graphic>();
  const auto overInterface = [&interface](base::Vector2 point) {
    return std::any_of(interface.begin(), interface.end(),
                       [point](const engine::Graphic* g) { return g->BlocksPointerAt(point); });
  };
  std::array<base::Vector2, 3> reachable{};
  size_t count = 0;
  for (const Candidate& candidate : candidates) {
    if (overInterface(candidate.screen)) continue;
    reachable[count++] = candidate.screen;
    if (count == reachable.size() || candidate.priority == 0) break;
  }
  if (count == 0) return false;
  const size_t pick = Draw(4) == 0 ? Draw(static_cast<uint32_t>(count)) : 0;
  TapField(reachable[pick]);
  return true;
}

}  // namespace app
