// Hand-built meta worlds: the battle fixture's wallet plus the session clock, research
// upgrades with small tables, the income building, the boost bar; and a restart that keeps the
// data folder while the wall clock jumps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleTestKit.h"
#include "meta/EarnBuild.h"
#include "meta/IncomeMoney.h"
#include "meta/TimeLastSession.h"
#include "meta/UpgradeDetails.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

namespace bktest {

class MetaFixture : public BattleFixture {
 public:
  // The session clock first, as the scene has it, then the wallet.
  void MakeSession() {
    engine::GameObject* session = engine::GameObject::Create("SessionClock");
    session->AddComponent<meta::TimeLastSession>();
    MakeGame();
  }

  // A research upgrade raising the component `Bonus` on its own holder; every level lasts
  // `seconds` and costs `gems` to finish, over `levels` levels.
  template <class Bonus>
  meta::UpgradeDetails* MakeResearch(int32_t id, float seconds, int32_t levels = 60, int32_t gems = 5) {
    engine::GameObject* holder = engine::GameObject::Create("Bonus");
    holder->AddComponent<Bonus>();
    engine::GameObject* object = engine::GameObject::Create("Research");
    object->SetActive(false);
    auto* research = object->AddComponent<meta::UpgradeDetails>();
    research->Id = id;
    research->TimeResearch.assign(static_cast<size_t>(levels), seconds);
    for (int32_t level = 0; level < levels; ++level) research->Price.push_back(250 * level + 250);
    research->gemPrice.assign(static_cast<size_t>(levels), gems);
    research->ActiveElemeny = holder;
    research->_wallet = wallet;
    object->SetActive(true);
    return research;
  }

  meta::EarnBuild* MakeEarn() {
    engine::GameObject* object = engine::GameObject::Create("EarnBuild");
    auto* earn = object->AddComponent<meta::EarnBuild>();
    earn->_wallet = wallet;
    return earn;
  }

  // Saves, ends the process (its objects and state), lets `awaySeconds` pass on the wall
  // clock (negative: the clock was set back) and starts a new one on the same data folder.
  void Restart(int64_t awaySeconds) {
    meta::TimeLastSession::SaveTime();
    engine::PlayerPrefs::Save();
    runtime.reset();
    Master::SystemState::Reset();
    clock->Advance(awaySeconds * 1000);
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir.path(), .assetsDir = BK_ASSETS_DIR, .clock = clock});
  }
};

}  // namespace bktest
