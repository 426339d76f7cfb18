// The price part of a button: shows the price (or "Free" for a spell with a charge) and
// covers the button when the player cannot pay.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/DataEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace battle {

class GameWallet;
class spellButton;

class ButtonInfo : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void OnDestroy() override;

  void CheckStatus();
  // Enables or disables the cover's own (rewarded) button.
  void AdsButtonChecker(bool value);

  int32_t price = 0;
  engine::GameObject* _blockImage = nullptr;
  engine::Text* _priceDisplayText = nullptr;
  GameWallet* _wallet = nullptr;
  spellButton* _spellButton = nullptr;

 private:
  // Held so the listener can be dropped whichever object goes first.
  std::shared_ptr<DataEventFloat> _moneyEvent;
  int _moneyListener = 0;
};

}  // namespace battle
