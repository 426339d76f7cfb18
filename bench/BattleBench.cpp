// Cost of one battle frame on the scene built from the shipped data: N live enemies walking
// into 24 warriors, with 4 towers built and the mortar firing. Nothing spawns or dies while it
// is measured (enemies and warriors are given health enough), so `allocs` should read 0.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "battle/BattleState.h"
#include "battle/Enemy.h"
#include "battle/GameWallet.h"
#include "battle/QuestManager.h"
#include "battle/TowerWrapper.h"
#include "battle/WarriorAttack_1.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "scenes/BattleSceneBuilder.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

// Copies of the first level's first group, spread over the far field, until `count` enemies.
void Populate(battle::QuestManager& quests, int count) {
  engine::GameObject* group = quests._quest[0].WavePrefabs[0];
  int made = 0;
  while (made < count) {
    engine::GameObject* copy = engine::Instantiate(*group);  // an inactive template: the copy waits
    copy->transform()->position({engine::Random::Range(-14.0f, 14.0f), 0, engine::Random::Range(24.0f, 64.0f)});
    for (battle::Enemy* enemy : copy->GetComponentsInChildren<battle::Enemy>(true)) {
      if (made++ < count) {
        enemy->healthCoef = 100000;
      } else {
        enemy->gameObject()->SetActive(false);
      }
    }
    copy->SetActive(true);
  }
}

void BM_Battle_Step(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-battle-bench-" + std::to_string(::getpid()));
  {
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = dir,
                                                   .assetsDir = kAssets,
                                                   .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000),
                                                   .seed = 7});
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    constexpr float kDelta = 1.0f / 60.0f;
    runtime.Step(kDelta);
    auto* quests = engine::Object::FindObjectOfType<battle::QuestManager>();
    // No new groups: the field holds what the benchmark puts there.
    quests->enabled(false);
    battle::BattleState::Get().IsGame = true;
    auto* wallet = engine::Object::FindObjectOfType<battle::GameWallet>();
    wallet->SetMoney(100000);
    auto* towers = engine::Object::FindObjectOfType<battle::TowerWrapper>();
    for (int32_t slot = 0; slot < 4; ++slot) {
      towers->ActivateTowerButtonsWrapper(slot);
      towers->ActivateTower(slot);
    }
    int warriors = 0;
    for (auto* line : engine::Object::FindObjectsOfType<meta::WarriorsCoreUpgrade>()) {
      for (auto* warrior : line->_warriors) {
        warrior->warriorEnable = 1;
        warrior->warriorLevel = 1;
        warrior->CheckStats(1'000'000'000, 8, 1, 1);
        ++warriors;
      }
    }
    Populate(*quests, static_cast<int>(state.range(0)));
    // Half a minute: the crowd forms, the fights start, buffers and particle pools reach their size.
    for (int i = 0; i < 1800; ++i) runtime.Step(kDelta);

    bench::AllocScope allocs;
    for (auto _ : state) runtime.Step(kDelta);
    allocs.Report(state);
    state.counters["enemies"] = static_cast<double>(engine::Object::FindObjectsOfType<battle::Enemy>().size());
    state.counters["warriors"] = warriors;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Battle_Step)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
