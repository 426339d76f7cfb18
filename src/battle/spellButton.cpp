/*
 * Turns button presses into SpellsWrapper calls. A spellButton picks the call by its id, while the
 * small button classes are each tied to one spell; both take the price from their ButtonInfo.
 * Start fills in references that were left null, so it has to run before the first press unless
 * they are set already.
 */
#include "battle/spellButton.h"

#include "audio/AudioManager.h"
#include "battle/ButtonInfo.h"
#include "battle/SpellsWrapper.h"

namespace battle {

void spellButton::Start() {
  if (_buttonInfo == nullptr) _buttonInfo = GetComponent<ButtonInfo>();
  if (_spellWrapper == nullptr) _spellWrapper = engine::FindObjectOfType<SpellsWrapper>();
  if (_audioManager == nullptr) _audioManager = engine::FindObjectOfType<Master::AudioManager>();
}

int32_t spellButton::CheckQty() const { return _spellWrapper != nullptr ? _spellWrapper->GetSpellQtyId(id) : 0; }

void spellButton::SpellButtonActive() {
  if (_spellWrapper == nullptr || _buttonInfo == nullptr) return;
  // Read before the switch, so nothing the cases do to the button can change the price of this
  // press.
  const int32_t price = _buttonInfo->price;
  auto sound = [this](int32_t index) {
    if (_audioManager != nullptr) _audioManager->SFXPlay(index);
  };
  switch (id) {
    // The comma keeps the order: sound or AdsButtonChecker first, then the spell.
    case SpellsWrapper::kHeal: sound(10), _spellWrapper->UseHeal(price); break;
    case SpellsWrapper::kMine: _buttonInfo->AdsButtonChecker(false), _spellWrapper->UseMine(price); break;
    case SpellsWrapper::kMeteor: sound(11), _spellWrapper->UseMeteor(price); break;
    case SpellsWrapper::kBomber: sound(12), _spellWrapper->UseBomber(price); break;
    case SpellsWrapper::kStun: sound(1), _spellWrapper->UseStun(price); break;
    case SpellsWrapper::kPoison: _buttonInfo->AdsButtonChecker(false), _spellWrapper->UsePoison(price); break;
    case SpellsWrapper::kIce: sound(4), _spellWrapper->UseIce(price); break;
    default: break;
  }
  // Comes after the spell, and also runs for an id that no case handles.
  _buttonInfo->CheckStatus();
}

void SpellPriceButton::Start() {
  if (_buttonInfo == nullptr) _buttonInfo = GetComponent<ButtonInfo>();
  if (_spellsWrapper == nullptr) _spellsWrapper = engine::FindObjectOfType<SpellsWrapper>();
}

// Asked for at each press rather than stored in Start, so a later price change counts.
int32_t SpellPriceButton::Price() const { return _buttonInfo != nullptr ? _buttonInfo->price : 0; }

void Meteor::SpellMeteor() {
  if (_spellsWrapper != nullptr) _spellsWrapper->UseMeteor(Price());
}
void MineButton::SpellMine() {
  if (_spellsWrapper != nullptr) _spellsWrapper->UseMine(Price());
}
void PoisonButton::SpellPoison() {
  if (_spellsWrapper != nullptr) _spellsWrapper->UsePoison(Price());
}
void StunButton::SpellStun() {
  if (_spellsWrapper != nullptr) _spellsWrapper->UseStun(Price());
}

}  // namespace battle
