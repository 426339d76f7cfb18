/*
 * Keeps money and gems in memory, stores every change in PlayerPrefs and announces the new total
 * through the change events. Awake must come first, as it creates the events the setters invoke.
 */
#include "battle/GameWallet.h"

#include <string>

#include "battle/BattleState.h"
#include "core/Util.h"
#include "platform/engine/PlayerPrefs.h"

namespace battle {

using engine::PlayerPrefs;

void GameWallet::Awake() {
  _money = PlayerPrefs::GetFloat("_money");
  _gems = PlayerPrefs::GetInt("_gems");
  if (!MoneyChange) MoneyChange = std::make_shared<DataEventFloat>();
  if (!GemsChange) GemsChange = std::make_shared<DataEvent>();
}

void GameWallet::Start() {
  // The stored key makes the starting grant a one-time payment.
  if (!PlayerPrefs::HasKey("firstStart")) {
    SetMoney(1500);
    SetGems(10);
    PlayerPrefs::SetInt("firstStart", 1);
  }
}

void GameWallet::SetMoney(float moneys) {
  _money += moneys;
  MoneyChange->Invoke(_money);
  PlayerPrefs::SetFloat("_money", _money);
}

void GameWallet::SetGems(int32_t gem) {
  Master::Util::LogDebug("GameWallet", "SetGems", gem);
  _gems += gem;
  PlayerPrefs::SetInt("_gems", _gems);
  GemsChange->Invoke(_gems);
  BattleHooks& hooks = BattleHooks::Get();
  // The server gets the new total, not the change: 10 gems less 3 sends 7. Both hooks are
  // optional.
  if (hooks.isLoggedIn && hooks.saveGems && hooks.isLoggedIn()) hooks.saveGems(_gems);
}

void GameWallet::SetGems2(int32_t gem) {
  _gems = gem;
  PlayerPrefs::SetInt("_gems", _gems);
  GemsChange->Invoke(_gems);
}

void GameWallet::AddMoneyCheat() {
  SetMoney(100000);
  SetGems(1000);
}

}  // namespace battle
