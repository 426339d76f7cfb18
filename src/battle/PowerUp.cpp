#include "battle/PowerUp.h"

#include "battle/GameWallet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace battle {

void PowerUp::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
  moneyPickUp = engine::Random::Range(1500, 3400);
}

void PowerUp::Pickup() {
  // Twice in one frame (two taps) pays once: the coin is already on its way out.
  if (_picked) return;
  _picked = true;
  _audioSource.Play();
  if (_wallet != nullptr) {
    _wallet->SetMoney(static_cast<float>(moneyPickUp));
    _wallet->CoinSoundPlay();
  }
  engine::Destroy(gameObject());
}

void Boost::Update() {
  if (!isActive) return;
  _tempTimer -= engine::Time::deltaTime();
  if (_tempTimer <= 0) {
    _tempTimer = 0;
    isActive = false;
  }
}

}  // namespace battle
