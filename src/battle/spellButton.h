// A spell button: plays the spell's sound and uses the spell at the button's price.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace Master {
class AudioManager;
}

namespace battle {

class ButtonInfo;
class SpellsWrapper;

class spellButton : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;

  void SpellButtonActive();
  // Charges of this button's spell.
  int32_t CheckQty() const;

  int32_t id = 0;
  ButtonInfo* _buttonInfo = nullptr;
  SpellsWrapper* _spellWrapper = nullptr;
  Master::AudioManager* _audioManager = nullptr;
};

// The single-spell buttons: each uses its spell at its ButtonInfo's price.
class SpellPriceButton : public engine::MonoBehaviour {
 public:
  void Start() override;

  ButtonInfo* _buttonInfo = nullptr;
  SpellsWrapper* _spellsWrapper = nullptr;

 protected:
  int32_t Price() const;
};

class Meteor : public SpellPriceButton {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void SpellMeteor();
};

class MineButton : public SpellPriceButton {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void SpellMine();
};

class PoisonButton : public SpellPriceButton {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void SpellPoison();
};

class StunButton : public SpellPriceButton {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void SpellStun();
};

// Holds a price only.
class ButtonSpell : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  int32_t price = 0;
};

}  // namespace battle
