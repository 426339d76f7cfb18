// The player's money (fractional) and gems, with change events and their stored values.
// Every part of the battle that pays or charges goes through it.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/DataEvent.h"
#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {

class GameWallet : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;

  // Adds `moneys` (negative charges); no floor: callers check GetMoney() first.
  void SetMoney(float moneys);
  // The money truncated towards zero.
  int32_t GetMoney() const { return static_cast<int32_t>(_money); }
  float money() const { return _money; }
  void SetGems(int32_t gem);
  // Sets the gems absolutely (the account's count); no server call.
  void SetGems2(int32_t gem);
  int32_t GetGems() const { return _gems; }
  void CoinSoundPlay() { _audioSource.Play(); }
  void AddMoneyCheat();

  std::shared_ptr<DataEventFloat> MoneyChange;
  std::shared_ptr<DataEvent> GemsChange;
  SoundCue _audioSource{"coin"};

 private:
  float _money = 0;
  int32_t _gems = 0;
};

// The wallet record inside account and payment replies.
struct Wallet {
  int32_t gem = 0;
};

}  // namespace battle
