// Fixture for the web payment client against the reference back end on loopback: the player's
// frame step (for the recharge timer), a wallet in the scene, the payment client's hooks, and
// helpers that make paid orders through the client's own pay-link request. Restart() ends the
// process state and boots again over the same data folder, as a killed and restarted game would.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/ServerFixture.h"
#include "battle/GameWallet.h"
#include "core/PlayerPrefsMgr.h"
#include "core/SPlayer.h"
#include "payments/PayManager.h"
#include "payments/RechargeLedger.h"
#include "payments/WebPayHooks.h"
#include "payments/WebPayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

namespace paytest {

class WebPayFixture : public accounttest::ServerFixture {
 protected:
  WebPayFixture() { Boot(); }

  // What a game start does for the payment client: player, wallet, hooks.
  void Boot() {
    Master::SPlayer::instance().CheckInit();
    payments::WebPayManager::InstallHooks();
    auto& hooks = account::AccountHooks::Of();
    hooks.setGems2 = [this](int32_t value) { wallet().SetGems2(value); };
    payments::WebPayHooks::Of().openRewardView = [this](const account::PayNetReward& r) { rewardViews.push_back(r); };
    engine::PlayerPrefs::SetInt("firstStart", 1);
    engine::GameObject* object = engine::GameObject::Create("Wallet");
    _wallet = object->AddComponent<battle::GameWallet>();
    StepFrames(1);
  }

  // The process ends without a goodbye; what was saved stays in the data folder.
  void Restart() {
    runtime.reset();
    Master::SystemState::Reset();
    auto bridge = std::make_unique<sdktest::RecordingBridge>();
    bridge->strings[sdk::SdkConst::GA_ID] = "device-6b1f0c2e";
    EXPECT_TRUE(sdk::bridge::Mgr::Install(std::move(bridge)));
    account::BackendAddress::Configure(server->baseUrl());
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir.path(), .assetsDir = BK_ASSETS_DIR, .clock = clock});
    rewardViews.clear();
    Boot();
  }

  payments::WebPayManager& pay() { return payments::WebPayManager::Instance(); }
  battle::GameWallet& wallet() { return *_wallet; }
  int64_t accountId() { return std::stoll(manager().loginId()); }

  void SignIn(const std::string& email) {
    if (!registered_.count(email)) {
      ASSERT_EQ(Register(email, "pw-" + email).code, 200);
      registered_.insert(email);
    }
    ASSERT_EQ(Login(email, "pw-" + email).code, 200);
  }

  // A pending order of the logged-in account, made through the client's pay-link request.
  std::string NewOrder(int32_t count) {
    payments::PaymentComponentData data;
    data.goods = count;
    data.itemType = 1;
    std::optional<std::pair<bool, payments::PayLinkResp>> link;
    payments::PayManager::GetPayLink(data, "0.99", "RECHARGE", "card", payments::PayConfigResp{},
                                     [&](bool ok, payments::PayLinkResp r) { link.emplace(ok, std::move(r)); });
    EXPECT_TRUE(AwaitRealTime([&] { return link.has_value(); }));
    EXPECT_TRUE(link && link->first);
    return link ? link->second.ks : std::string();
  }
  std::string NewPaidOrder(int32_t count) {
    std::string id = NewOrder(count);
    EXPECT_TRUE(server->storage().MarkOrderPaid(id, RealNow()));
    return id;
  }

  // Steps simulated seconds in 0.1 s frames, then lets the reward requests they started finish.
  void StepSeconds(float seconds) {
    StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f);
    Settle();
  }
  // Frames of no simulated time until `done` holds, so no timer fires while transfers end.
  bool AwaitRealTime(const std::function<bool()>& done) {
    for (int i = 0; i < 2000000 && !done(); ++i) StepFrames(1, 0.0f);
    return done();
  }
  void Settle() {
    EXPECT_TRUE(AwaitRealTime([&] { return pay().inFlight() == 0; }));
  }

  // What a claim whose reply never arrived leaves behind: the client recorded the order before
  // the claim went out (as the poll does), and the back end moved it to claimed.
  void LoseClaimReply(const std::string& order) {
    payments::RechargeLedger ledger(manager().loginId());
    ledger.BeginClaim({order});
    ledger.Store();
    Master::PlayerPrefsMgr::Save();
    ASSERT_EQ(
        server->storage().ClaimOrders(accountId(), {order}, RealNow(), payments::WebPayManager::ClaimerId()).size(),
        1u);
  }

  std::vector<std::string> Claiming() { return payments::RechargeLedger(manager().loginId()).claiming(); }

  std::vector<account::PayNetReward> rewardViews;

 private:
  battle::GameWallet* _wallet = nullptr;
  std::set<std::string> registered_;
};

}  // namespace paytest
